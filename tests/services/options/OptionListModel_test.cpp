#include <OptionListModel.h>

#include "../../ImportExport/ImportExportTestTools.h"

#include "OptionPageTestTools.h"

#include <QSignalSpy>

namespace
{
  //! A page whose rows the tests add themselves.
  class TestPage : public OptionListModel
  {
  public:
    using OptionListModel::OptionListModel;
    using OptionListModel::addBoolOption;
    using OptionListModel::addEnumOption;
    using OptionListModel::addRangeOption;
    using OptionListModel::disableOption;
    using OptionListModel::hideOption;
    using OptionListModel::newGroup;

    //! The usual rows: a header, a switch, a combo of three labels, a slider 10..70.
    void addUsualRows(const quorvane::handle<OptionValueLabels>& theLabels)
    {
      newGroup("groupTest", "Test");
      addBoolOption(PersistentSettings::Storage_Roaming, "sw", "Switch", false);
      addEnumOption(PersistentSettings::Storage_Local, "combo", "Combo", theLabels, 1);
      addRangeOption(PersistentSettings::Storage_Roaming, "slider", "Slider", 40, 10, 70);
    }
  };

  class OptionListModelTest : public OptionTest::SettingsFixture
  {
  public:
    void SetUp() override
    {
      OptionTest::SettingsFixture::SetUp();
      myLabels = MakeOptionLabels({"Zero", "One", "Two"});
    }

    //! A page of the usual rows over the settings file theText.
    std::unique_ptr<TestPage> makePage(const QByteArray& theText)
    {
      openSettings(theText);
      std::unique_ptr<TestPage> aPage = watched(new TestPage(mySettings.get()));
      aPage->addUsualRows(myLabels);
      return aPage;
    }

    QModelIndex rowOf(TestPage* thePage, const char* theId) { return thePage->findOptionIndex(theId); }

    quorvane::handle<OptionValueLabels> myLabels;
  };
}

TEST_F(OptionListModelTest, StoredValuesComeUpOrFallBackToTheDefault)
{
  struct Case
  {
    const char* Name;
    const char* Key;
    const char* Stored; // null: nothing stored
    QVariant Expected;
    bool IsRewritten;
  };
  const Case THE_CASES[] = {
    {"combo in range", "combo", "2", 2, false},
    {"combo at zero", "combo", "0", 0, false},
    {"combo one past the last label", "combo", "3", 1, true},
    {"combo negative", "combo", "-1", 1, true},
    {"combo no number", "combo", "abc", 1, true},
    {"combo fraction", "combo", "2.5", 1, true},
    {"combo boolean text", "combo", "true", 1, true},
    {"combo absent", "combo", nullptr, 1, false},
    {"slider below the minimum", "slider", "5", 40, true},
    {"slider at the maximum", "slider", "70", 70, false},
    {"slider at the minimum", "slider", "10", 10, false},
    {"slider above the maximum", "slider", "71", 40, true},
    {"slider huge", "slider", "99999999999999", 40, true},
    {"slider empty text", "slider", "", 40, true},
    {"switch true", "sw", "true", true, false},
    {"switch false", "sw", "false", false, false},
    {"switch one", "sw", "1", false, true},
    {"switch other text", "sw", "yes", false, true},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    IETest::MessageRecorder aMessages;
    std::unique_ptr<TestPage> aPage =
      makePage(aCase.Stored != nullptr ? QByteArray("[General]\n") + aCase.Key + "=" + aCase.Stored + "\n" : QByteArray());
    const QVariant aValue = aPage->getOptionValue(aCase.Key);
    EXPECT_EQ(aValue, aCase.Expected);
    EXPECT_EQ(aValue.type(), aCase.Expected.type()) << "a row keeps its own type";
    const std::string aText = std::string(" option ") + aCase.Key + " was set out of range; switch to default value!";
    EXPECT_EQ(aMessages.Count(aText, Message_Trace), aCase.IsRewritten ? 1 : 0);
    if (aCase.IsRewritten)
    {
      EXPECT_EQ(fileValue(aCase.Key).toString(), aPage->getOptionDefaultValue(aCase.Key).toString());
    }
    else if (aCase.Stored == nullptr)
    {
      EXPECT_FALSE(fileValue(aCase.Key).isValid()) << "an absent value is not written";
    }
  }
}

TEST_F(OptionListModelTest, SetValueStoresAndAnnouncesOnlyWhatTheRowCanHold)
{
  struct Case
  {
    const char* Name;
    const char* Id;
    QVariant Value;
    bool IsAccepted;
    QVariant Stored; // the row's value afterwards
  };
  const Case THE_CASES[] = {
    {"switch on", "sw", true, true, true},
    {"switch same value", "sw", false, false, false},
    {"switch given an int", "sw", 1, false, false},
    {"switch given text", "sw", "true", false, false},
    {"combo new index", "combo", 2, true, 2},
    {"combo same index", "combo", 1, false, 1},
    {"combo integral double", "combo", 0.0, true, 0},
    {"combo past the labels", "combo", 3, false, 1},
    {"combo negative", "combo", -1, false, 1},
    {"combo fraction", "combo", 1.5, false, 1},
    {"combo decimal text", "combo", "2", true, 2},
    {"combo boolean", "combo", true, false, 1},
    {"combo invalid", "combo", QVariant(), false, 1},
    {"slider at the maximum", "slider", 70, true, 70},
    {"slider above", "slider", 71, false, 40},
    {"slider below", "slider", 9, false, 40},
    {"header", "groupTest", true, false, QVariant()},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    std::unique_ptr<TestPage> aPage = makePage(QByteArray());
    QSignalSpy aChanged(aPage.get(), &OptionListModel::optionChanged);
    QSignalSpy aData(aPage.get(), &QAbstractItemModel::dataChanged);
    // optionChanged comes first, so the announced value is already stored
    QVariant aStoredAtAnnounce;
    QObject::connect(aPage.get(), &OptionListModel::optionChanged,
                     [&](QString theId, QVariant) { aStoredAtAnnounce = fileValue(theId); });
    EXPECT_EQ(aPage->setOptionValue(QString(aCase.Id), aCase.Value), aCase.IsAccepted);
    EXPECT_EQ(aPage->getOptionValue(aCase.Id), aCase.Stored);
    ASSERT_EQ(aChanged.count(), aCase.IsAccepted ? 1 : 0);
    ASSERT_EQ(aData.count(), aCase.IsAccepted ? 1 : 0);
    if (aCase.IsAccepted)
    {
      EXPECT_EQ(aChanged[0][0].toString(), aCase.Id);
      EXPECT_EQ(aChanged[0][1], aCase.Stored);
      EXPECT_EQ(aChanged[0][1].type(), aCase.Stored.type());
      EXPECT_EQ(aStoredAtAnnounce.toString(), aCase.Stored.toString());
      EXPECT_EQ(aData[0][2].value<QVector<int>>(), QVector<int>{OptionListModel::ValueRole});
      EXPECT_EQ(aData[0][0].value<QModelIndex>().row(), rowOf(aPage.get(), aCase.Id).row());
    }
    else
    {
      EXPECT_FALSE(fileValue(aCase.Id).isValid()) << "nothing is written";
    }
  }
}

TEST_F(OptionListModelTest, TransientRowsStayOutOfTheFile)
{
  std::unique_ptr<TestPage> aPage = makePage(QByteArray());
  aPage->addBoolOption(PersistentSettings::Storage_Transient, "fullscreen", "Fullscreen", false);
  EXPECT_TRUE(aPage->setOptionValue(QString("fullscreen"), true));
  EXPECT_TRUE(mySettings->value(PersistentSettings::Storage_Transient, "fullscreen").toBool());
  EXPECT_FALSE(fileValue("fullscreen").isValid());
  OptionItem aRow;
  aRow.Id = "fullscreen";
  aRow.Storage = PersistentSettings::Storage_Transient;
  EXPECT_TRUE(aPage->isSavedOption(aRow));
  aRow.Storage = PersistentSettings::Storage_Roaming;
  EXPECT_FALSE(aPage->isSavedOption(aRow));
}

TEST_F(OptionListModelTest, RolesOtherThanTheValue)
{
  std::unique_ptr<TestPage> aPage = makePage(QByteArray());
  quorvane::handle<OptionValueLabels> aShared = myLabels;
  aPage->addEnumOption(PersistentSettings::Storage_Roaming, "combo2", "Second", aShared, 0);
  const QModelIndex aCombo = rowOf(aPage.get(), "combo");
  const QModelIndex aSwitch = rowOf(aPage.get(), "sw");
  QSignalSpy aData(aPage.get(), &QAbstractItemModel::dataChanged);

  struct Case
  {
    const char* Name;
    QModelIndex Index;
    int Role;
    QVariant Value;
    bool IsAccepted;
  };
  const Case THE_CASES[] = {
    {"id is fixed", aCombo, OptionListModel::IDRole, "other", false},
    {"default is fixed", aCombo, OptionListModel::DefaultValueRole, 2, false},
    {"same name", aCombo, OptionListModel::NameRole, "Combo", false},
    {"new name", aCombo, OptionListModel::NameRole, "Renamed", true},
    {"same maximum", aCombo, OptionListModel::MaxValueRole, 0, false},
    {"new minimum", aCombo, OptionListModel::MinValueRole, 5, true},
    {"same control", aCombo, OptionListModel::CtrlRole, "combo", false},
    {"visible again", aCombo, OptionListModel::VisibleRole, true, true},
    {"disabled", aSwitch, OptionListModel::EnabledRole, false, true},
    {"new labels", aCombo, OptionListModel::ValuesListRole, QStringList{"A", "B"}, true},
    {"display role", aCombo, Qt::DisplayRole, "x", false},
    {"role past the last", aCombo, OptionListModel::EnabledRole + 1, true, false},
    {"row past the last", QModelIndex(), OptionListModel::NameRole, "x", false},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    aData.clear();
    EXPECT_EQ(aPage->setData(aCase.Index, aCase.Value, aCase.Role), aCase.IsAccepted);
    ASSERT_EQ(aData.count(), aCase.IsAccepted ? 1 : 0);
    if (aCase.IsAccepted)
    {
      EXPECT_EQ(aData[0][2].value<QVector<int>>(), QVector<int>{aCase.Role});
    }
  }
  EXPECT_EQ(aPage->data(aCombo, OptionListModel::NameRole).toString(), "Renamed");
  EXPECT_EQ(aPage->data(aCombo, OptionListModel::ValuesListRole).toStringList(), (QStringList{"A", "B"}));
  EXPECT_EQ(aPage->data(aCombo, OptionListModel::MinValueRole).toInt(), 5);
  EXPECT_FALSE(aPage->data(aSwitch, OptionListModel::EnabledRole).toBool());
  // the page's own array, shared with the second combo, is untouched
  EXPECT_EQ(aPage->data(rowOf(aPage.get(), "combo2"), OptionListModel::ValuesListRole).toStringList(),
            (QStringList{"Zero", "One", "Two"}));
  EXPECT_EQ(aPage->data(aSwitch, OptionListModel::ValuesListRole).toList().size(), 0);
  EXPECT_EQ(aPage->data(aCombo, OptionListModel::MaxValueRole).toInt(), 0);
  EXPECT_FALSE(aPage->data(aCombo, OptionListModel::EnabledRole + 1).isValid());
  EXPECT_FALSE(aPage->data(aPage->index(99, 0), OptionListModel::IDRole).isValid());
  EXPECT_EQ(aPage->data(aCombo, OptionListModel::IDRole).toString(), "combo");
  EXPECT_EQ(aPage->roleNames().value(OptionListModel::DefaultValueRole), "defaultOptionValue");
  EXPECT_TRUE(aPage->setData(aCombo, QVariantList(), OptionListModel::ValuesListRole));
  EXPECT_TRUE(aPage->data(aCombo, OptionListModel::ValuesListRole).toList().isEmpty());
  EXPECT_FALSE(aPage->setOptionValue(QString("combo"), 0)) << "a combo without labels holds no index";
}

TEST_F(OptionListModelTest, BuildingKeepsTheFirstRowAndHidesAdvancedRowsAtTheirDefault)
{
  std::unique_ptr<TestPage> aPage = makePage("[General]\nadvChanged=true\nadvSlider=12\n");
  const int aRows = aPage->rowCount();
  aPage->addRangeOption(PersistentSettings::Storage_Roaming, "slider", "Again", 1, 0, 5);
  aPage->newGroup("groupAdv", "Advanced", OptionListModel::AppearanceClass_Advanced);
  aPage->addBoolOption(PersistentSettings::Storage_Roaming, "advChanged", "[Advanced] a", false,
                       OptionListModel::EnableState_Enabled, OptionListModel::AppearanceClass_Advanced);
  aPage->addBoolOption(PersistentSettings::Storage_Roaming, "advDefault", "[Advanced] b", false,
                       OptionListModel::EnableState_Disabled, OptionListModel::AppearanceClass_Advanced);
  aPage->addRangeOption(PersistentSettings::Storage_Roaming, "advSlider", "[Advanced] c", 12, 0, 20,
                        OptionListModel::EnableState_Enabled, OptionListModel::AppearanceClass_Advanced);
  aPage->hideOption("sw");
  aPage->disableOption("combo");
  aPage->hideOption("absent");
  EXPECT_EQ(aPage->rowCount(), aRows + 4) << "the second \"slider\" adds nothing";
  EXPECT_EQ(aPage->getOptionDefaultValue("slider").toInt(), 40);
  auto isVisible = [&](const char* theId) { return aPage->data(rowOf(aPage.get(), theId), OptionListModel::VisibleRole).toBool(); };
  EXPECT_TRUE(isVisible("advChanged"));
  EXPECT_FALSE(isVisible("advDefault"));
  EXPECT_FALSE(isVisible("advSlider"));
  EXPECT_FALSE(isVisible("groupAdv"));
  EXPECT_FALSE(isVisible("sw"));
  EXPECT_FALSE(aPage->data(rowOf(aPage.get(), "advDefault"), OptionListModel::EnabledRole).toBool());
  EXPECT_FALSE(aPage->data(rowOf(aPage.get(), "combo"), OptionListModel::EnabledRole).toBool());

  QSignalSpy aData(aPage.get(), &QAbstractItemModel::dataChanged);
  aPage->UnhideAdvanced();
  EXPECT_EQ(aData.count(), 4) << "each advanced row is announced, visible or not";
  EXPECT_TRUE(isVisible("advDefault") && isVisible("advSlider") && isVisible("groupAdv"));
  EXPECT_FALSE(isVisible("sw")) << "a hidden normal row stays hidden";
}

TEST_F(OptionListModelTest, RestoreSettingsAndTranslationNotice)
{
  std::unique_ptr<TestPage> aPage = makePage("[General]\nsw=true\nslider=20\ncombo=2\nlang=1\n");
  // a combo whose default is -1 (the language row) keeps its index
  aPage->addEnumOption(PersistentSettings::Storage_Roaming, "lang", "Language", myLabels, -1);
  QSignalSpy aChanged(aPage.get(), &OptionListModel::optionChanged);
  aPage->restoreSettings();
  EXPECT_EQ(aChanged.count(), 3);
  EXPECT_EQ(aPage->getOptionValue("sw"), QVariant(false));
  EXPECT_EQ(aPage->getOptionValue("slider"), QVariant(40));
  EXPECT_EQ(aPage->getOptionValue("combo"), QVariant(1));
  EXPECT_EQ(aPage->getOptionValue("lang"), QVariant(1));
  EXPECT_EQ(fileValue("slider").toInt(), 40);

  bool isBlockedDuring = false;
  QVector<int> aRoles;
  QObject::connect(aPage.get(), &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& theFrom, const QModelIndex& theTo, const QVector<int>& theRoles) {
                     isBlockedDuring = aPage->isCurrentIndexBlocked();
                     aRoles = theRoles;
                     EXPECT_EQ(theFrom.row(), 0);
                     EXPECT_EQ(theTo.row(), aPage->rowCount() - 1);
                   });
  EXPECT_FALSE(aPage->isCurrentIndexBlocked());
  aPage->updateTranslation();
  EXPECT_TRUE(isBlockedDuring);
  EXPECT_FALSE(aPage->isCurrentIndexBlocked());
  EXPECT_EQ(aRoles, (QVector<int>{OptionListModel::NameRole, OptionListModel::ValuesListRole}));
}

TEST_F(OptionListModelTest, PlaceholderAnswersAsForAnAbsentId)
{
  OptionListModel aPlaceholder;
  QAbstractItemModelTester aTester(&aPlaceholder, QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(aPlaceholder.rowCount(), 0);
  EXPECT_FALSE(aPlaceholder.getOptionValue("sw").isValid());
  EXPECT_FALSE(aPlaceholder.getOptionDefaultValue("sw").isValid());
  EXPECT_FALSE(aPlaceholder.setOptionValue(QString("sw"), true));
  EXPECT_FALSE(aPlaceholder.setOptionValue(0, true));
  EXPECT_FALSE(aPlaceholder.setOptionText(0, "x"));
  EXPECT_FALSE(aPlaceholder.findOptionIndex("sw").isValid());
  EXPECT_FALSE(aPlaceholder.isCurrentIndexBlocked());
  aPlaceholder.updateTranslation();
  aPlaceholder.restoreSettings();
  aPlaceholder.UnhideAdvanced();
}
