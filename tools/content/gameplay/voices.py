"""The auction's recorded voices: the auctioneer's calls (`BiddingTimeSounds`, at least
13 entries: 1 and 2 open the auction, 4 follows a lost one, one of 5 to 12 a won one),
the applause and the groan. The calls are speech clips, so the window says their words
and the captions show them under the auctioneer's name; the applause and the groan
carry no words: each is the hammer falling, a short fanfare (won) or a sagging horn
(lost), and the hall answering with claps or a disappointed "aww". The clips come with
the scene (an AudioClipBank), so the sounds are there however the run reached it.
"""
from gameplay.build import comp, obj

ROOT = "/AuctionVoices"
GC = "/GameController"

# Entry index -> what the auctioneer says. 0 and 3 are not played by the auction; they
# are recorded all the same, as the list is indexed by position. The two opening calls
# are two seconds apart and each is over within them, so they never talk over each other.
CALLS = [
    "Order, please!",
    "Welcome to the auction!",
    "One garage, contents unseen!",
    "Do I hear more?",
    "Sold! Better luck next time.",
    "Sold! It is all yours!",
    "Sold to the brave bidder!",
    "Going, going, gone!",
    "What a bargain! Sold!",
    "Sold! Let us see inside!",
    "A fine buy! Sold!",
    "Sold, to the newcomer!",
    "Hammer down! Sold!",
]


def clips():
    calls = [{"name": f"auctioneer_call_{i:02d}", "kind": "Speech", "words": words}
             for i, words in enumerate(CALLS)]
    parts = [
        {"name": "gavel", "kind": "Synth", "effect": "gavel", "length": 0.8, "variant": 1},
        {"name": "crowd_claps", "kind": "Synth", "effect": "applause", "length": 3.5},
        {"name": "crowd_groan", "kind": "Synth", "effect": "groan", "length": 1.8, "frequency": 190},
        {"name": "sting_won", "kind": "Music", "score": "music/sting_won.mid", "release": 1.5},
        {"name": "sting_lost", "kind": "Music", "score": "music/sting_lost.mid", "release": 1.0},
    ]
    # The mixes are measured from their layers, so they come after them.
    mixes = [
        {"name": "auction_applause", "kind": "Mix", "layers": [
            {"clip": "gavel", "at": 0.0}, {"clip": "sting_won", "at": 0.6, "volume": 0.7},
            {"clip": "crowd_claps", "at": 0.75, "volume": 0.8}]},
        {"name": "auction_groan", "kind": "Mix", "layers": [
            {"clip": "gavel", "at": 0.0}, {"clip": "sting_lost", "at": 0.6, "volume": 0.7},
            {"clip": "crowd_groan", "at": 0.9, "volume": 0.6}]},
    ]
    return calls + parts + mixes


def _source(name, clip, speaker=None):
    fields = {"clip": clip, "playOnAwake": False}
    if speaker:
        fields["speaker"] = speaker
    return obj(name, components=[comp("AudioSource", **fields)])


def objects(ctx):
    calls = [_source(f"Call {i:02d}", f"auctioneer_call_{i:02d}", "auctioneer") for i in range(len(CALLS))]
    ctx.paths["auction_calls"] = [f"{ROOT}/Call {i:02d}" for i in range(len(CALLS))]
    ctx.paths["clapping_sound"] = ROOT + "/Clapping"
    ctx.paths["loss_sound"] = ROOT + "/Loss"
    return [obj("AuctionVoices", components=[comp("AudioClipBank", clips=clips())],
                children=calls + [_source("Clapping", "auction_applause"), _source("Loss", "auction_groan")])]


def finish(ctx, objects):
    controller = next((o for o in objects if o.get("name") == GC.lstrip("/")), None)
    if controller is None:
        return
    for c in controller.get("components", []):
        if c.get("type") == "OV_GameController":
            f = c.setdefault("fields", {})
            f["BiddingTimeSounds"] = ctx.paths["auction_calls"]
            f["ClappingSound"] = ctx.paths["clapping_sound"]
            f["LossSound"] = ctx.paths["loss_sound"]
