#include "net/RvUrl.h"

#include <gtest/gtest.h>
#include "support/RowName.h"

namespace ravlet {
namespace {

struct ParseRow {
    const char* address;
    const char* scheme;
    const char* extra;
    const char* username;
    const char* password;
    const char* host;
    const char* port;
    const char* folder;
    const char* file;
    const char* query;
    const char* rebuilt;
};

class RvUrlParse : public testing::TestWithParam<ParseRow> {};

TEST_P(RvUrlParse, SplitsAndRebuilds) {
    const ParseRow& r = GetParam();
    RvUrl u;
    u.url(r.address);
    EXPECT_EQ(u.Scheme(), r.scheme);
    EXPECT_EQ(u.Extra(), r.extra);
    EXPECT_EQ(u.Username(), r.username);
    EXPECT_EQ(u.Password(), r.password);
    EXPECT_EQ(u.Host(), r.host);
    EXPECT_EQ(u.Port(), r.port);
    EXPECT_EQ(u.Folder(), r.folder);
    EXPECT_EQ(u.File(), r.file);
    EXPECT_EQ(u.Query(), r.query);
    EXPECT_EQ(u.Fragment(), "");
    EXPECT_EQ(u.url(), r.rebuilt);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, RvUrlParse,
    testing::Values(
        ParseRow{"http://host", "http", "//", "", "", "host", "", "", "", "", "http://host/"},
        ParseRow{"http://user:pw@host:8080/a/b/c.html?x=1", "http", "//", "user", "pw", "host",
                 "8080", "a/b/", "c.html", "x=1", "http://user:pw@host:8080/a/b/c.html?x=1"},
        ParseRow{"http://host/a/page.html#top", "http", "//", "", "", "host", "", "a/", "page.html",
                 "", "http://host/a/page.html"},
        ParseRow{"http://host/p.php?id=3#sec", "http", "//", "", "", "host", "", "", "p.php",
                 "id=3", "http://host/p.php?id=3"},
        ParseRow{"mailto:name@host", "mailto", "", "name", "", "host", "", "", "", "",
                 "mailto:name@host/"},
        ParseRow{"HTTP://Host/Dir/", "HTTP", "//", "", "", "Host", "", "Dir/", "", "",
                 "HTTP://Host/Dir/"},
        // The authority ends at "?" too: a query right after the host is no part of it.
        ParseRow{"http://host?x=1", "http", "//", "", "", "host", "", "", "", "x=1",
                 "http://host/?x=1"},
        // A "#" before a "?" starts the fragment; the "?" belongs to it.
        ParseRow{"http://host/a#frag?x", "http", "//", "", "", "host", "", "", "a", "",
                 "http://host/a"},
        ParseRow{"http://[::1]:81/x", "http", "//", "", "", "[::1]", "81", "", "x", "",
                 "http://[::1]:81/x"}),
    test::KeyedName<&ParseRow::address>{});

// What a second assignment keeps of the first: a new instance reads ":/".
TEST(RvUrl, ASecondAssignment) {
    const struct {
        const char* what;
        void (*then)(RvUrl&);
        const char* url;
        const char* base;
    } rows[] = {{"none", [](RvUrl&) {}, "http://host/dir/old.html?q=1", "http://host/dir/"},
                {"a text without a colon changes nothing", [](RvUrl& u) { u.url("no colon here"); },
                 "http://host/dir/old.html?q=1", "http://host/dir/"},
                {"a path without a slash replaces only the file",
                 [](RvUrl& u) {
                     u.url("http://host/dir/old.html");
                     u.Path("new.html");
                 },
                 "http://host/dir/new.html", "http://host/dir/"},
                {"a new address keeps no folder", [](RvUrl& u) { u.url("http://other"); },
                 "http://other/", "http://other/"}};
    EXPECT_EQ(RvUrl().url(), ":/");
    for (const auto& row : rows) {
        RvUrl u;
        u.url("http://host/dir/old.html?q=1");
        row.then(u);
        EXPECT_EQ(u.url(), row.url) << row.what;
        EXPECT_EQ(u.Base(), row.base) << row.what;
    }
}

TEST(RvUrl, SettersRebuild) {
    RvUrl u;
    u.url("http://host/a/b.html");
    u.Folder("x");
    u.Query("k=v");
    u.Fragment("f");
    u.Userinfo("me:secret");
    u.Port("8080");
    EXPECT_EQ(u.url(), "http://me:secret@host:8080/x/b.html?k=v#f");
    u.Userinfo("only");
    EXPECT_EQ(u.Password(), "");
    EXPECT_EQ(u.Authority(), "only@host:8080");
    u.Authority("plain");
    EXPECT_EQ(u.Userinfo(), "");
    EXPECT_EQ(u.Port(), "");
}

TEST(RvUrl, HostileAddressesNeverFail) {
    using namespace std::string_literals;
    const std::string longScheme = std::string(100000, 'a') + ":/";
    const std::string inputs[] = {"",         ":",
                                  "http://",  "http://@",
                                  "http://:", "http://h:port/x",
                                  longScheme, "ht\0tp://h\0/x"s};
    for (const std::string& in : inputs) {
        RvUrl u;
        u.url(in);
        RvUrl again;
        again.url(u.url());
        EXPECT_EQ(again.url(), u.url()) << in.substr(0, 40);
    }
}

}  // namespace
}  // namespace ravlet
