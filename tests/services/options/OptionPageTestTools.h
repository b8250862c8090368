#ifndef OptionPageTestTools_HeaderFile
#define OptionPageTestTools_HeaderFile

#include <OptionListModel.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace OptionTest
{
  //! Settings in a per-test folder of per-user files.
  class SettingsFixture : public ::testing::Test
  {
  public:
    void SetUp() override
    {
      if (QCoreApplication::instance() == nullptr)
      {
        static int anArgc = 1;
        static char anArg0[] = "test_services_options";
        static char* anArgv[] = {anArg0, nullptr};
        static QCoreApplication* THE_APP = new QCoreApplication(anArgc, anArgv);
        (void)THE_APP;
      }
      ASSERT_TRUE(myUserDir.isValid());
      QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, myUserDir.path());
      myAppName = QString("zeloptions_%1").arg(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    QString iniPath() const
    {
      return myUserDir.path() + "/Quorvane/" + myAppName + QString::number(myFileCount) + ".ini";
    }

    //! Writes theText as a new settings file and opens the settings over it.
    //! Each call takes a file of its own: Qt caches a file's contents in the
    //! process and may not see a rewrite within the same second.
    void openSettings(const QByteArray& theText)
    {
      mySettings.reset();
      ++myFileCount;
      QDir().mkpath(myUserDir.path() + "/Quorvane");
      QFile aFile(iniPath());
      ASSERT_TRUE(aFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
      aFile.write(theText);
      aFile.close();
      mySettings = std::make_unique<PersistentSettings>("Quorvane", myAppName + QString::number(myFileCount));
    }

    //! The value in the settings file, read by a fresh reader.
    QVariant fileValue(const QString& theKey)
    {
      mySettings->sync();
      return QSettings(iniPath(), QSettings::IniFormat).value(theKey);
    }

    //! thePage watched by Qt's model tester (fatal) for its whole life.
    template <class T> std::unique_ptr<T> watched(T* thePage)
    {
      new QAbstractItemModelTester(thePage, QAbstractItemModelTester::FailureReportingMode::Fatal, thePage);
      return std::unique_ptr<T>(thePage);
    }

    QTemporaryDir myUserDir;
    QString myAppName;
    int myFileCount = 0;
    std::unique_ptr<PersistentSettings> mySettings;
  };

  //! Shows the context a text was translated in: "<context>|<text>".
  class ContextTranslator : public QTranslator
  {
  public:
    QString translate(const char* theContext, const char* theText, const char*, int) const override
    {
      return QString::fromUtf8(theContext) + "|" + QString::fromUtf8(theText);
    }
    bool isEmpty() const override { return false; }
  };

  //! One row as a page's table gives it. Kind: g group, s switch, c combo,
  //! r slider. Count: labels of a combo; Min and Max: a slider's bounds.
  //! Storage: F the file, T transient. Flags: h hidden, a advanced (hidden
  //! at its default), d disabled over empty settings.
  struct Row
  {
    const char* Id;
    char Kind;
    int Default;
    int Count;
    int Min;
    int Max;
    char Storage;
    const char* Flags;
  };

  //! Checks thePage, built over empty settings, row by row against theRows:
  //! id, control kind, default, labels or bounds, visible and enabled, and
  //! where a new value lands (file or memory).
  template <size_t N> void checkRows(OptionListModel& thePage, SettingsFixture& theFixture, const Row (&theRows)[N])
  {
    QVariantList aNewValues;
    ASSERT_EQ(thePage.rowCount(), int(N));
    const char* THE_KINDS = "gscr";
    const char* THE_CONTROLS[] = {"group", "switch", "combo", "slider"};
    for (int aRow = 0; aRow < int(N); ++aRow)
    {
      const Row& anExpected = theRows[aRow];
      SCOPED_TRACE(anExpected.Id);
      const QModelIndex anIndex = thePage.index(aRow, 0);
      ASSERT_EQ(thePage.data(anIndex, OptionListModel::IDRole).toString(), anExpected.Id);
      const char* aKind = std::strchr(THE_KINDS, anExpected.Kind);
      ASSERT_NE(aKind, nullptr);
      EXPECT_EQ(thePage.data(anIndex, OptionListModel::CtrlRole).toString(), THE_CONTROLS[aKind - THE_KINDS]);
      const QString aFlags = anExpected.Flags;
      EXPECT_EQ(thePage.data(anIndex, OptionListModel::VisibleRole).toBool(),
                !aFlags.contains('h') && !aFlags.contains('a'));
      EXPECT_EQ(thePage.data(anIndex, OptionListModel::EnabledRole).toBool(), !aFlags.contains('d'));
      const QVariant aDefault = thePage.data(anIndex, OptionListModel::DefaultValueRole);
      QVariant aNew;
      switch (anExpected.Kind)
      {
        case 'g': EXPECT_FALSE(aDefault.isValid()); break;
        case 's':
          EXPECT_EQ(aDefault, QVariant(anExpected.Default != 0));
          aNew = anExpected.Default == 0;
          break;
        case 'c':
          EXPECT_EQ(aDefault, QVariant(anExpected.Default));
          // Count 0: a list found at run time (at least two entries)
          if (anExpected.Count != 0)
          {
            EXPECT_EQ(thePage.data(anIndex, OptionListModel::ValuesListRole).toList().size(), anExpected.Count);
          }
          aNew = anExpected.Count != 0 ? (anExpected.Default + 1) % anExpected.Count : anExpected.Default + 1;
          break;
        case 'r':
          EXPECT_EQ(aDefault, QVariant(anExpected.Default));
          EXPECT_EQ(thePage.data(anIndex, OptionListModel::MinValueRole).toInt(), anExpected.Min);
          EXPECT_EQ(thePage.data(anIndex, OptionListModel::MaxValueRole).toInt(), anExpected.Max);
          aNew = anExpected.Default == anExpected.Min ? anExpected.Max : anExpected.Min;
          break;
      }
      if (aDefault == QVariant(-1))
      {
        aNewValues.append(QVariant()); // the language row: the language in use, never reset
        continue;
      }
      EXPECT_EQ(thePage.data(anIndex, OptionListModel::ValueRole), aDefault) << "empty settings give the default";
      aNewValues.append(aNew == aDefault ? QVariant() : aNew);
    }
    // then a new value in every row lands in the file or only in memory
    for (int aRow = 0; aRow < int(N); ++aRow)
    {
      const Row& anExpected = theRows[aRow];
      SCOPED_TRACE(anExpected.Id);
      if (!aNewValues[aRow].isValid())
      {
        continue; // a header, or a single choice
      }
      ASSERT_TRUE(thePage.setOptionValue(QString(anExpected.Id), aNewValues[aRow]));
      EXPECT_EQ(theFixture.fileValue(anExpected.Id).isValid(), anExpected.Storage == 'F');
    }
  }
}

#endif
