/*
 * Checks the simulated web probe against a table of addresses: a request starts unfinished,
 * completes once its latency has passed in the run, and then reports success, or a connection
 * error when offline or when the address is no web address.
 */
#include "engine/platform/firebase/WebRequest.h"

#include <gtest/gtest.h>

#include "engine/platform/firebase/NetworkReachability.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

struct ProbeCase {
    const char* url;
    bool online;
    WebRequest::Result result;
};

class WebProbe : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(WebProbe, SucceedsOnlyOnlineForAWebAddressAndNeverBeforeItsLatency) {
    testsupport::TestRuntime run;
    run.rt().service<NetworkReachability>().setOnline(GetParam().online);
    auto request = WebRequest::head(GetParam().url);
    EXPECT_FALSE(request->isDone());
    // The small margin puts the run clearly past the latency, so the check does not hang on the
    // exact frame of completion.
    run.seconds(WebRequest::kLatencySeconds + 0.05);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), GetParam().result);
    // Code and error text both follow from the result: success means 200 and no text, and a
    // failure means 0 with a text.
    EXPECT_EQ(request->responseCode(), GetParam().result == WebRequest::Result::Success ? 200 : 0);
    EXPECT_EQ(request->error().empty(), GetParam().result == WebRequest::Result::Success);
}

// The last two rows are online, so the address alone makes them fail: one has a scheme that is not
// for the web, the other has no scheme at all.
INSTANTIATE_TEST_SUITE_P(Addresses, WebProbe,
                         ::testing::Values(ProbeCase{"https://www.example.com/", true, WebRequest::Result::Success},
                                           ProbeCase{"http://www.example.com/", true, WebRequest::Result::Success},
                                           ProbeCase{"https://www.example.com/", false, WebRequest::Result::ConnectionError},
                                           ProbeCase{"file:///etc/passwd", true, WebRequest::Result::ConnectionError},
                                           ProbeCase{"www.example.com", true, WebRequest::Result::ConnectionError}));

}  // namespace
