/*
 * Checks how TimerUtils turns a TimeSpan into countdown text, in a long form that can use
 * translated formats and a small form that does not. The long form takes its wording from
 * whichever Localization object exists, so a test first installs a table with UseFormats, loads
 * the component's own tables, or creates no Localization to reach the fallback. Spans are built by
 * Span and mostly run through tables of expected strings. A format that cannot be used must give
 * the plain "1d 00h" style and a log line, which some tests read back from the engine log.
 */
#include "data/TimerUtils.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "support/EngineTest.h"

using engine::TimeSpan;

namespace {

// Milliseconds are added separately because the four-argument constructor stops at seconds.
TimeSpan Span(int days, int hours, int minutes, int seconds, int millis = 0) {
  return TimeSpan(days, hours, minutes, seconds) + TimeSpan::FromMilliseconds(millis);
}

class TimerUtilsTest : public EngineTest {
 protected:
  // An English table holding the two timer formats.
  void UseFormats(const std::string& days, const std::string& hours) {
    // The pool is filled before it is handed to the component, and each call creates another
    // Localization object, so a test that calls this repeatedly has to destroy the previous one
    // first.
    auto pool = std::make_shared<Localization::Pool>();
    pool->languages.push_back({"EN", true, true, {{"Days", days}, {"Hours", hours}}});
    Localization* loc = engine::GameObject::Create("Localization")->AddComponent<Localization>();
    loc->actualPool = pool;
    loc->languageIndex = -1;
  }
};

TEST_F(TimerUtilsTest, TimerStringTable) {
  UseFormats("{0} days", "{0} hours");
  struct Case {
    TimeSpan span;
    const char* expected;
  };
  // The two largest units are shown and the rest is cut off, not rounded. For 1 day 0 h 59 m 59 s
  // the hours field is 0, so the minutes are ignored and the whole-day translation gives "1 days";
  // 999 ms likewise stays "00s". Only whole days and whole hours go through the translated
  // formats.
  const Case cases[] = {
      {Span(2, 5, 0, 0), "2d 05h"},
      {Span(3, 14, 59, 59), "3d 14h"},
      {Span(12, 10, 0, 0), "12d 10h"},
      {Span(1, 0, 0, 0), "1 days"},  // whole days: the translated form
      {Span(1, 0, 59, 59), "1 days"},
      {Span(10, 0, 30, 0), "10 days"},
      {Span(0, 2, 0, 0), "02 hours"},  // whole hours: translated, two digits
      {Span(0, 2, 0, 45), "02 hours"},
      {Span(0, 23, 0, 0), "23 hours"},
      {Span(0, 3, 7, 0), "03h 07m"},
      {Span(0, 12, 30, 5), "12h 30m"},
      {Span(0, 0, 4, 9), "04m 09s"},
      {Span(0, 0, 59, 0), "59m 00s"},
      {Span(0, 0, 10, 10), "10m 10s"},
      {Span(0, 0, 0, 42), "42s"},
      {Span(0, 0, 0, 5), "05s"},
      {Span(0, 0, 0, 0, 999), "00s"},
      {TimeSpan::Zero, "00s"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimerUtils::GetTimerString(c.span), c.expected) << c.span.Ticks();
}

TEST_F(TimerUtilsTest, TheShippedTablesHoldBothFormatsInEveryLanguage) {
  // No UseFormats here: the component keeps the tables it loads itself, so this fails if a
  // language loses one of its formats.
  engine::GameObject::Create("Localization")->AddComponent<Localization>();
  struct Case {
    const char* language;
    const char* wholeDay;
    const char* wholeHours;
    const char* oneDay;  // the singular, by the language's own rule
  };
  for (const Case& c : {Case{"EN", "2 days", "02h", "1 day"}, Case{"FR", "2 jours", "02 h", "1 jour"}}) {
    SCOPED_TRACE(c.language);
    Localization::SetLanguage(c.language, false);
    EXPECT_EQ(TimerUtils::GetTimerString(Span(2, 0, 0, 0)), c.wholeDay);
    // The extra 30 minutes are dropped before the whole-day form is chosen, so the singular must
    // still appear.
    EXPECT_EQ(TimerUtils::GetTimerString(Span(1, 0, 30, 0)), c.oneDay);
    EXPECT_EQ(TimerUtils::GetTimerString(Span(0, 2, 0, 0)), c.wholeHours);
  }
  // A format that failed to apply would be reported in the log, so a count of zero covers both
  // languages at once.
  EXPECT_EQ(engine::Log::Count("Timer text"), 0) << "no table lacks a format";
}

TEST_F(TimerUtilsTest, SmallOnlyTable) {
  UseFormats("{0} days", "{0} hours");  // never used by the small form
  struct Case {
    TimeSpan span;
    const char* expected;
  };
  // The leading unit has no padding here, while minutes and seconds that follow another unit keep
  // two digits: 3 h 7 m gives "3h 07m". Hours after days stay unpadded, as in "2d 5h", and seconds
  // standing alone are still padded, as in "07s".
  const Case cases[] = {
      {Span(2, 0, 0, 0), "2d"},     {Span(2, 0, 45, 0), "2d"},   {Span(2, 5, 0, 0), "2d 5h"},
      {Span(3, 12, 0, 0), "3d 12h"}, {Span(0, 3, 0, 0), "3h"},    {Span(0, 3, 7, 0), "3h 07m"},
      {Span(0, 3, 10, 0), "3h 10m"}, {Span(0, 0, 5, 0), "5m"},    {Span(0, 0, 5, 3), "5m 03s"},
      {Span(0, 0, 15, 30), "15m 30s"}, {Span(0, 0, 0, 7), "07s"}, {Span(0, 0, 0, 42), "42s"},
      {TimeSpan::Zero, "00s"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimerUtils::GetTimerStringSmallOnly(c.span), c.expected) << c.span.Ticks();
}

TEST_F(TimerUtilsTest, FieldPadding) {
  // Padding sets a minimum width of two, so 123 passes through whole instead of being cut.
  const std::pair<int, const char*> adjusted[] = {{0, "00"}, {7, "07"}, {9, "09"}, {10, "10"}, {59, "59"}, {123, "123"}};
  for (const auto& [value, text] : adjusted) EXPECT_EQ(TimerUtils::AdjustTimerField(value), text);
  const std::pair<int, const char*> small[] = {{0, "0"}, {9, "9"}, {10, "10"}, {123, "123"}};
  for (const auto& [value, text] : small) EXPECT_EQ(TimerUtils::AdjustTimerFieldSmall(value), text);
}

// A table with a broken format shows the plain form and says so.
TEST_F(TimerUtilsTest, BrokenTranslationsFallBackToThePlainForm) {
  struct Case {
    const char* format;
  };
  // These break in different ways: an index beyond the single argument, an unclosed brace, a stray
  // closing brace, a name instead of an index, and text with no placeholder, which would hide the
  // number.
  const Case cases[] = {{"{1} jours"}, {"{0 jours"}, {"jours}"}, {"{zero} jours"}, {"jours"}, {""}};
  for (const Case& c : cases) {
    // Without clearing, messages from the previous case would satisfy the Contains checks below.
    engine::Log::Clear();
    UseFormats(c.format, std::string(c.format) + " h");
    EXPECT_EQ(TimerUtils::GetTimerString(Span(1, 0, 0, 0)), "1d 00h") << c.format;
    EXPECT_EQ(TimerUtils::GetTimerString(Span(0, 2, 0, 0)), "02h 00m") << c.format;
    EXPECT_TRUE(engine::Log::Contains("the translation of \"Days\" is not a format")) << c.format;
    EXPECT_TRUE(engine::Log::Contains("the translation of \"Hours\" is not a format")) << c.format;
    // Removes this case's table so the next UseFormats does not leave two Localization objects
    // alive.
    engine::Objects::DestroyImmediate(engine::Objects::Find("Localization"));
  }
}

TEST_F(TimerUtilsTest, WithoutTranslationsTheKeyIsNotShown) {
  // With no Localization object there is no format to apply, so the padded plain form replaces the
  // raw key.
  EXPECT_EQ(TimerUtils::GetTimerString(Span(3, 0, 0, 0)), "3d 00h");
  EXPECT_EQ(TimerUtils::GetTimerString(Span(0, 5, 0, 0)), "05h 00m");
}

TEST_F(TimerUtilsTest, ExtraPlaceholderFormsStillWork) {
  // Doubled braces print as literal ones, and {0,3} right-aligns in three columns: for 4 days that
  // is "{4}", a space, then "  4j".
  UseFormats("{{{0}}} {0,3}j", "{0:00} heures");
  EXPECT_EQ(TimerUtils::GetTimerString(Span(4, 0, 0, 0)), "{4}   4j");
  EXPECT_EQ(TimerUtils::GetTimerString(Span(0, 6, 0, 0)), "06 heures");
}

}  // namespace
