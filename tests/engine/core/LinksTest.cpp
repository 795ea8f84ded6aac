#include "engine/core/Links.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace Orvane::Engine::Links {
namespace {

// Every test here runs headless: nothing may reach a real browser.
class LinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wasHeadless = IsHeadless();
    SetHeadless(true);
  }
  void TearDown() override { SetHeadless(wasHeadless); }

  bool wasHeadless = false;
};

TEST_F(LinksTest, RefusesAnythingButAWebLinkWithAProperHost) {
  struct Case {
    std::string url;
    std::string warning;
  };
  const Case cases[] = {
      {"file:///etc/passwd", "refusing to open link 'file:///etc/passwd': only http and https links are opened"},
      {"", "refusing to open link '': only http and https links are opened"},
      {"javascript:alert(1)", "refusing to open link 'javascript:alert(1)': only http and https links are opened"},
      {"ftp://example.com/", "refusing to open link 'ftp://example.com/': only http and https links are opened"},
      {"httpx://example.com", "refusing to open link 'httpx://example.com': only http and https links are opened"},
      {"example.com", "refusing to open link 'example.com': only http and https links are opened"},
      {"https://", "refusing to open link 'https://': it names no host"},
      {"http:///path", "refusing to open link 'http:///path': it names no host"},
      {"https://user:secret@example.com",
       "refusing to open link 'https://user:secret@example.com': it carries a user "
       "name before its host"},
      {"https://exa_mple.com",
       "refusing to open link 'https://exa_mple.com': its host is not a valid host name or "
       "address"},
      {"https://-example.com",
       "refusing to open link 'https://-example.com': its host is not a valid host name or "
       "address"},
      {"https://example..com",
       "refusing to open link 'https://example..com': its host is not a valid host name or "
       "address"},
      {"https://[zz::1]/", "refusing to open link 'https://[zz::1]/': its host is not a valid host name or address"},
      {"https://example.com:0/",
       "refusing to open link 'https://example.com:0/': its port is not a number from 1 to "
       "65535"},
      {"https://example.com:99999",
       "refusing to open link 'https://example.com:99999': its port is not a number from "
       "1 to 65535"},
      {"https://example.com:/",
       "refusing to open link 'https://example.com:/': its port is not a number from 1 to "
       "65535"},
      {"https://example.com/a b",
       "refusing to open link 'https://example.com/a b': it contains blanks, control "
       "characters or non-ASCII bytes, which a link must percent-encode"},
      {"https://example.com/\n;rm",
       "refusing to open link 'https://example.com/\\x0A;rm': it contains blanks, "
       "control characters or non-ASCII bytes, which a link must percent-encode"},
      {"https://ex\xc3\xa4mple.com",
       "refusing to open link 'https://ex\\xC3\\xA4mple.com': it contains blanks, "
       "control characters or non-ASCII bytes, which a link must percent-encode"},
      {"https://example.com/" + std::string(3000, 'a'), "refusing to open link 'https://example.com/" +
                                                            std::string(180, 'a') +
                                                            "...': it is longer than 2048 "
                                                            "characters"},
  };
  for (const auto& c : cases) {
    Testing::LogCapture log;
    EXPECT_FALSE(OpenLink(c.url)) << c.url;
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{c.warning});
    EXPECT_EQ(log.Lines().size(), 1u);
  }
}

TEST_F(LinksTest, OnlyLogsAnAcceptedLinkInAHeadlessRun) {
  for (const char* url : {"https://example.com", "http://example.com/path?q=1#top", "HTTPS://Example.COM:8443/a%20b",
                          "https://[2001:db8::1]:443/", "http://localhost/", "https://a-b.c9.example."}) {
    Testing::LogCapture log;
    EXPECT_TRUE(OpenLink(url)) << url;
    EXPECT_EQ(log.Texts(spdlog::level::info),
              std::vector<std::string>{fmt::format("headless run: link '{}' is not opened", url)});
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(CheckLink(url), std::nullopt);
  }
}

}  // namespace
}  // namespace Orvane::Engine::Links
