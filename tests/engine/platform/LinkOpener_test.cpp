/*
 * Feeds good and bad links to the link opener and checks that its three entry points agree. An
 * empty result from check means the link is accepted; argv then gives the command to run, and for
 * a refused link it gives nothing and launch returns false. Only http, https and mailto links with
 * plain characters and a bounded length pass.
 */
#include "engine/platform/LinkOpener.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(LinkOpener, OpensWebAndMailLinksAsOneArgumentOfTheFixedProgram) {
    for (const char* url : {"https://play.google.com/store/apps/details?id=com.gavel.town&hl=en",
                            "http://example.com", "HTTPS://Example.com/Privacy%20Policy#top",
                            "mailto:support@example.com?subject=Hi"}) {
        EXPECT_EQ(LinkOpener::check(url), std::nullopt) << url;
        const auto argv = LinkOpener::argv(url);
        ASSERT_TRUE(argv) << url;
        // The link stays a single argument with its text unchanged, so the & in the first one does
        // not split it and the capitals in the third one are kept.
        EXPECT_EQ(*argv, (std::vector<std::string>{"xdg-open", url}));
    }
}

TEST(LinkOpener, RefusesLinksThatAreNotPlainWebOrMailLinks) {
    for (const char* url : {
             "",                                     // nothing
             "javascript:alert(1)",                  // script
             "JavaScript:alert(1)",                  //
             "file:///etc/passwd",                   // local files
             "data:text/html,hi",                    //
             "ftp://example.com",                    // other schemes
             "example.com",                          // no scheme
             "https:",                               // no host
             "https://",                             //
             "https:///path",                        //
             "https://-oProxyCommand=x",             // looks like an option
             "https://example.com/$(reboot)",        // shell substitution
             "https://example.com/`id`",             //
             "https://example.com/;rm",              //
             "https://example.com/a|b",              //
             "https://example.com/a b",              // blanks
             "https://example.com/\nx",              // control characters
             "https://example.com/\"quoted\"",       //
             "mailto:",                              // no address
         }) {
        EXPECT_NE(LinkOpener::check(url), std::nullopt) << url;
        EXPECT_EQ(LinkOpener::argv(url), std::nullopt) << url;
        // launch is tried only with links it must refuse, so a passing run opens nothing on the
        // machine.
        EXPECT_FALSE(LinkOpener::launch(url)) << url;
    }
    // Every character here is allowed, so only the length can be the reason: the 20 characters in
    // front put it past kMaxLength.
    EXPECT_NE(LinkOpener::check("https://example.com/" + std::string(LinkOpener::kMaxLength, 'a')), std::nullopt);
}
