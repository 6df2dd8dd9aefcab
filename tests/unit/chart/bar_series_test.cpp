// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "chart/bar_series.h"

#include <gtest/gtest.h>

#include <memory>

#include "chart/series_link.h"

namespace kalimbra {
namespace {

// Checks two things: a series of bars stores its points and announces each change by signal, and a
// link keeps a second series equal to the first. The helper replaceBars drives a series through
// one clear and two adds, and a Recorder attached to a series collects the signals, so a test can
// compare stored points with announced ones. A Recorder counts from its construction on, so its
// place relative to the other calls decides which clears and points the expected numbers include.
const QColor kMauve(126, 93, 126);
const QColor kOrange(255, 128, 0);

// The bars as Compute replaces them: clear, then the two bars in order.
void replaceBars(BarSeries& series, double current, double ideal) {
    series.clear();
    series.add(current, QStringLiteral("ACTUEL"), kMauve);
    series.add(ideal, QStringLiteral("IDEAL"), kOrange);
}

// Records what a series announces.
struct Recorder {
    // The context member is the receiver of both connections, so Qt drops them when the recorder
    // is destroyed. The lambdas hold this, so a recorder must stay at its address; its QObject
    // member already rules out copying and moving.
    explicit Recorder(BarSeries& series) {
        QObject::connect(&series, &BarSeries::cleared, &context, [this] { ++clears; });
        QObject::connect(&series, &BarSeries::pointAdded, &context,
                         [this](const BarPoint& point) { added.append(point); });
    }
    QObject context;
    int clears = 0;
    QList<BarPoint> added;
};

TEST(BarSeries, AddsAtTheNextPositionInTheOrderGiven) {
    BarSeries series;
    Recorder recorder(series);
    series.add(81.8, QStringLiteral("ACTUEL"), kMauve);
    series.add(62.75, QStringLiteral("IDEAL"), kOrange);
    // A negative value and an invalid colour must be stored and announced as given, not refused or
    // replaced.
    series.add(-5, QStringLiteral("C"), QColor());

    const QList<BarPoint> expected = {{0, 81.8, QStringLiteral("ACTUEL"), kMauve},
                                      {1, 62.75, QStringLiteral("IDEAL"), kOrange},
                                      {2, -5, QStringLiteral("C"), QColor()}};
    EXPECT_EQ(series.points(), expected);
    EXPECT_EQ(recorder.added, expected);
    EXPECT_EQ(recorder.clears, 0);
}

TEST(BarSeries, AddPointKeepsItsOwnPosition) {
    BarSeries series;
    // The first point has the higher x, so the checks below also show that the list keeps the
    // order of insertion and is not sorted by position.
    series.addPoint({5, 1, QStringLiteral("A"), kMauve});
    series.addPoint({2, 2, QStringLiteral("B"), kOrange});
    ASSERT_EQ(series.points().size(), 2);
    EXPECT_EQ(series.points()[0].x, 5);
    EXPECT_EQ(series.points()[1].x, 2);
}

TEST(BarSeries, ClearRemovesEveryPointAndAnnouncesIt) {
    BarSeries series;
    Recorder recorder(series);
    replaceBars(series, 81.8, 62.75);
    series.clear();
    EXPECT_TRUE(series.points().isEmpty());
    // One clear comes from replaceBars, on a series that was still empty, and one from the
    // explicit call. A clear is therefore announced even when there is nothing to remove.
    EXPECT_EQ(recorder.clears, 2);
    series.add(1, QStringLiteral("A"), kMauve);
    EXPECT_EQ(series.points().first().x, 0) << "positions start again after a clear";
}

TEST(BarSeries, TwoComputesInARowLeaveExactlyTwoBars) {
    BarSeries series;
    replaceBars(series, 81.8, 62.75);
    replaceBars(series, 81.8, 60.2);
    const QList<BarPoint> expected = {{0, 81.8, QStringLiteral("ACTUEL"), kMauve},
                                      {1, 60.2, QStringLiteral("IDEAL"), kOrange}};
    EXPECT_EQ(series.points(), expected);
}

TEST(SeriesLink, TargetTakesTheSourcePointsWhenLinked) {
    BarSeries source;
    replaceBars(source, 81.8, 62.75);
    BarSeries target;
    target.add(1, QStringLiteral("stale"), kOrange);
    // Attached after the stale bar and before the link, so it sees just what linking does: one
    // clear that removes the stale bar, then the source's two points.
    Recorder recorder(target);

    SeriesLink link(&source, &target);
    EXPECT_EQ(target.points(), source.points());
    EXPECT_EQ(recorder.clears, 1);
    EXPECT_EQ(recorder.added, source.points());
}

TEST(SeriesLink, MirrorsEveryClearAndEveryAddedPoint) {
    BarSeries source;
    BarSeries target;
    SeriesLink link(&source, &target);
    // Attached after the link, so the initial copy is not counted.
    Recorder recorder(target);

    replaceBars(source, 81.8, 62.75);
    EXPECT_EQ(target.points(), source.points());
    replaceBars(source, 0, -62.5);
    source.addPoint({7.5, 3, QStringLiteral("autre"), QColor(1, 2, 3)});
    source.add(4, QStringLiteral("sans couleur"), QColor());

    // The last bar gets position 3 because three points are already held; the 7.5 of the point
    // before it has no influence on the next position.
    const QList<BarPoint> expected = {{0, 0, QStringLiteral("ACTUEL"), kMauve},
                                      {1, -62.5, QStringLiteral("IDEAL"), kOrange},
                                      {7.5, 3, QStringLiteral("autre"), QColor(1, 2, 3)},
                                      {3, 4, QStringLiteral("sans couleur"), QColor()}};
    EXPECT_EQ(source.points(), expected);
    EXPECT_EQ(target.points(), expected);
    // Two replacements give two clears and four points; the addPoint and the final add bring the
    // points to six.
    EXPECT_EQ(recorder.clears, 2);
    EXPECT_EQ(recorder.added.size(), 6);
}

TEST(SeriesLink, MirroringEndsWithTheLink) {
    BarSeries source;
    BarSeries target;
    auto link = std::make_unique<SeriesLink>(&source, &target);
    replaceBars(source, 81.8, 62.75);
    link.reset();
    source.clear();
    // The two bars copied while the link existed stay. The later clear of the source must not
    // reach the target.
    EXPECT_EQ(target.points().size(), 2);
}

TEST(SeriesLink, SourceOutlivesItsTarget) {
    BarSeries source;
    auto target = std::make_unique<BarSeries>();
    SeriesLink link(&source, target.get());
    // The target dies while the link is still alive, so the clear and the adds that follow run
    // against a link whose target is gone.
    target.reset();
    replaceBars(source, 81.8, 62.75);
    EXPECT_EQ(source.points().size(), 2);
}

TEST(SeriesLink, ASeriesLinkedToItselfIsLeftAlone) {
    BarSeries series;
    replaceBars(series, 81.8, 62.75);
    const QList<BarPoint> before = series.points();
    SeriesLink link(&series, &series);
    EXPECT_EQ(series.points(), before);
    // Two bars plus one must give three. If the series mirrored itself, the announced point would
    // be added to it again.
    series.add(1, QStringLiteral("A"), kMauve);
    EXPECT_EQ(series.points().size(), 3);
}

}  // namespace
}  // namespace kalimbra
