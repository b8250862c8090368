#include "ZelvoraTestTools.h"

#include <OptionListModelVisualization.h>
#include <PersistentSettings.h>

#include <AIS_Shape.hxx>
#include <TagPrs.h>
#include <TopoDS_Shape.hxx>

#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The item hands its own PMI controller to the published visualization page.
TEST(ZelvoraOptionsVisualization, PmiStatsReachThePublishedPage)
{
  AppTestTools::ensureApp();
  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, aDir.path());
  PersistentSettings aSettings("Quorvane", "zelvora_item_pmistats");
  OptionListModelVisualization aPage(&aSettings);
  ZelvoraTest::Item anItem;
  EXPECT_EQ(anItem.ItemPmiController(), anItem.Pmi());

  // without the page: nothing to tell
  anItem.Pmi()->myTags.Add("0:1:1:1", new TagPrs(quorvane::handle<CafShapeOwner>()));
  anItem.PublishPmiStats();
  EXPECT_FALSE(aPage.hasTagsPmi());

  QQmlEngine anEngine;
  anEngine.rootContext()->setContextProperty(OptionListModelVisualization::THE_PROPERTY_NAME, &aPage);
  QQmlEngine::setContextForObject(&anItem, anEngine.rootContext());
  QSignalSpy aSpy(&aPage, &OptionListModelVisualization::pmiStatsChanged);
  anItem.PublishPmiStats();
  EXPECT_TRUE(aPage.hasTagsPmi());
  EXPECT_FALSE(aPage.hasNotesPmi());
  EXPECT_EQ(aSpy.count(), 1);
}
