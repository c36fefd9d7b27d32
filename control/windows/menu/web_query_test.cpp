#include "control/windows/menu/web_query.h"

#include "tests/support/test.h"

using namespace kavel;

TEST_CASE("typed text cannot add to a web address") {
    CHECK(dictionaryAddress("https://words.example/", "\xE4\xB8\x80 a&b=\"c\"#[9_Z]") ==
          "https://words.example/search/dictionary?p%20=%E4%B8%80%20a%26b%3D%22c%22%23%5B9_Z%5D");
}

TEST_CASE("typed text cannot leave its attribute of the query page") {
    CHECK(queryPageText("<INPUT value =", "許功\"><b>&") ==
          "<INPUT value =\"許功&quot;&gt;&lt;b&gt;&amp;\" size =30 name =QueryString >"
          "<INPUT type =submit value =開始查詢 >\r\n </BODY></HTML>");
}
