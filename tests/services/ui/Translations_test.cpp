// The program's own translations: every text the user can see is in each
// translation source, translated, and the compiled files beside the program
// give those translations.
#include <ColorName.h>
#include <DisplayModel.h>
#include <OptionListModelGeneral.h>
#include <OptionListModelImportExport.h>
#include <OptionListModelVisualization.h>
#include <PersistentSettings.h>
#include <StorageData.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include "UiTestTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace
{
  typedef std::pair<QString, QString> ContextText;

  const char* const THE_LANGUAGES[] = {"French", "Russian"};

  //! Notes every text asked for and translates none of them.
  class RecordingTranslator : public QTranslator
  {
  public:
    QString translate(const char* theContext, const char* theText, const char*, int) const override
    {
      if (theText != nullptr && *theText != '\0')
      {
        myTexts.insert({QString::fromUtf8(theContext), QString::fromUtf8(theText)});
      }
      return QString();
    }
    bool isEmpty() const override { return false; }
    mutable QSet<ContextText> myTexts;
  };

  //! One message of a translation source.
  struct TsMessage
  {
    QString Translation;
    bool IsFinished = false;
  };

  //! The messages of a translation source by context and source text;
  //! obsolete ones are left out.
  QMap<ContextText, TsMessage> readTs(const QString& thePath, QString& theError)
  {
    QMap<ContextText, TsMessage> aMessages;
    QFile aFile(thePath);
    if (!aFile.open(QIODevice::ReadOnly))
    {
      theError = "cannot open " + thePath;
      return aMessages;
    }
    QXmlStreamReader aReader(&aFile);
    QString aContext, aSource;
    TsMessage aMessage;
    bool isObsolete = false;
    while (!aReader.atEnd())
    {
      aReader.readNext();
      if (aReader.isStartElement())
      {
        const QStringRef aName = aReader.name();
        if (aName == QLatin1String("name"))
          aContext = aReader.readElementText();
        else if (aName == QLatin1String("message"))
          aMessage = TsMessage();
        else if (aName == QLatin1String("source"))
          aSource = aReader.readElementText();
        else if (aName == QLatin1String("translation"))
        {
          const QString aType = aReader.attributes().value("type").toString();
          isObsolete = aType == "obsolete" || aType == "vanished";
          aMessage.IsFinished = aType.isEmpty();
          aMessage.Translation = aReader.readElementText();
        }
      }
      else if (aReader.isEndElement() && aReader.name() == QLatin1String("message") && !isObsolete)
      {
        aMessages.insert({aContext, aSource}, aMessage);
      }
    }
    if (aReader.hasError())
      theError = thePath + ": " + aReader.errorString();
    return aMessages;
  }

  QString sourcePath(const char* theLanguage)
  {
    return QString(ZELVORA_TRANSLATION_SOURCES) + "/zelvora_" + theLanguage + ".ts";
  }

  void collectDisplayNames(const QAbstractItemModel& theModel, const QModelIndex& theParent)
  {
    for (int aRow = 0; aRow < theModel.rowCount(theParent); ++aRow)
    {
      const QModelIndex anIndex = theModel.index(aRow, 0, theParent);
      theModel.data(anIndex, DisplayModel::Role_Name);
      collectDisplayNames(theModel, anIndex);
    }
  }

  //! The texts that the option pages, the display model and the colour names
  //! translate at run time (they are data, out of lupdate's sight).
  QSet<ContextText> runTimeTexts()
  {
    UiTest::EnsureApp();
    QTemporaryDir aUserDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, aUserDir.path());
    PersistentSettings aSettings("Quorvane", "zeltexts");
    RecordingTranslator aRecorder;
    QCoreApplication::installTranslator(&aRecorder);
    {
      OptionListModelGeneral aGeneral(&aSettings, nullptr, nullptr);
      OptionListModelVisualization aVisualization(&aSettings);
      OptionListModelImportExport anExchange(&aSettings);
      for (OptionListModel* aPage : {static_cast<OptionListModel*>(&aGeneral),
                                     static_cast<OptionListModel*>(&aVisualization),
                                     static_cast<OptionListModel*>(&anExchange)})
      {
        for (int aRow = 0; aRow < aPage->rowCount(); ++aRow)
        {
          aPage->data(aPage->index(aRow), OptionListModel::NameRole);
          // the sky-box choices are file names, and other tests add files there
          if (aPage->data(aPage->index(aRow), OptionListModel::IDRole).toString() != "environmentMap")
            aPage->data(aPage->index(aRow), OptionListModel::ValuesListRole);
        }
      }
      DisplayModel aDisplay;
      aDisplay.resetPropertiesItem(true);
      collectDisplayNames(aDisplay, QModelIndex());
      for (int aColor = 0; aColor <= int(Quantity_NOC_WHITE); ++aColor)
      {
        ColorName::trColor(Quantity_NameOfColor(aColor));
      }
    }
    QCoreApplication::removeTranslator(&aRecorder);
    return aRecorder.myTexts;
  }

  //! The texts lupdate finds in the sources and QML files.
  QSet<ContextText> sourceTexts(QString& theError)
  {
    const QString anLupdate = QStandardPaths::findExecutable("lupdate");
    if (anLupdate.isEmpty())
    {
      theError = "lupdate is not installed (scripts/setup)";
      return {};
    }
    QTemporaryDir aDir;
    const QString aTs = aDir.filePath("found.ts");
    const QString aRoot = QString(ZELVORA_TRANSLATION_SOURCES) + "/../../../..";
    QProcess aProcess;
    aProcess.start(anLupdate, {"-silent", "-locations", "none", "-recursive", aRoot + "/src", aRoot + "/qml", "-ts", aTs});
    if (!aProcess.waitForFinished(120000) || aProcess.exitCode() != 0)
    {
      theError = "lupdate failed: " + QString::fromLocal8Bit(aProcess.readAllStandardError());
      return {};
    }
    QSet<ContextText> aTexts;
    for (const ContextText& aKey : readTs(aTs, theError).keys())
      aTexts.insert(aKey);
    return aTexts;
  }
}

// Each translation source holds every text of the program, translated: the
// ones lupdate finds in the code and QML, and the ones the pages and models
// hand to the translator at run time.
TEST(TranslationsTest, EveryTextOfTheProgramIsTranslated)
{
  QString anError;
  QSet<ContextText> aTexts = runTimeTexts();
  ASSERT_GT(aTexts.size(), 500) << "the pages and colour names give their texts";
  EXPECT_TRUE(aTexts.contains(ContextText("ColorName", "GRAY")));
  EXPECT_TRUE(aTexts.contains(ContextText("OptionListModelImportExport", "Write solids as embedded ACIS bodies")));
  EXPECT_TRUE(aTexts.contains(ContextText("OptionListModelVisualization", "128x128")));
  EXPECT_FALSE(aTexts.contains(ContextText("ColorName", "GRAY50")))  << "only base names are looked up";
  const QSet<ContextText> aFound = sourceTexts(anError);
  ASSERT_TRUE(anError.isEmpty()) << anError.toStdString();
  EXPECT_TRUE(aFound.contains(ContextText("LangController", "Can't load translation file %1")));
  aTexts.unite(aFound);

  if (const char* aDump = ::getenv("ZELVORA_WRITE_TEXTS"))
  {
    // the texts for update_translations.py, one "context<TAB>text" a line,
    // with backslash, tab and line feed escaped
    QFile aFile(QString::fromLocal8Bit(aDump));
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    auto anEscaped = [](QString theText) {
      return theText.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n");
    };
    for (const ContextText& aText : aTexts)
      aFile.write((aText.first + '\t' + anEscaped(aText.second) + '\n').toUtf8());
  }

  for (const char* aLanguage : THE_LANGUAGES)
  {
    SCOPED_TRACE(aLanguage);
    const QMap<ContextText, TsMessage> aMessages = readTs(sourcePath(aLanguage), anError);
    ASSERT_TRUE(anError.isEmpty()) << anError.toStdString();
    int aMissing = 0;
    for (const ContextText& aText : aTexts)
    {
      const auto aMessage = aMessages.constFind(aText);
      const bool isDone = aMessage != aMessages.constEnd() && aMessage->IsFinished && !aMessage->Translation.isEmpty();
      if (!isDone && ++aMissing <= 20)
        ADD_FAILURE() << "not translated: " << aText.first.toStdString() << " / " << aText.second.toStdString();
    }
    EXPECT_EQ(aMissing, 0) << "run src/services/ui/translations/update_translations.py";
    // a placeholder the program fills must survive translation
    for (auto aMessage = aMessages.constBegin(); aMessage != aMessages.constEnd(); ++aMessage)
    {
      for (const char* aMarker : {"%1", "%2", "%3"})
      {
        EXPECT_TRUE(!aMessage->IsFinished
                    || aMessage.key().second.count(aMarker) == aMessage->Translation.count(aMarker))
          << aMessage.key().second.toStdString();
      }
    }
  }
}

// The compiled files beside the program carry the translations of their
// sources: a message of each kind of context comes back translated.
TEST(TranslationsTest, CompiledFilesGiveTheSourcesTranslations)
{
  UiTest::EnsureApp();
  const ContextText THE_PROBES[] = {
    {"ColorName", "GRAY"},
    {"LangController", "Can't load translation file %1"},
    {"OptionListModelGeneral", "Language"},
    {"OptionListModelImportExport", "Write solids as embedded ACIS bodies"},
    {"DisplayModel", "Smoothly Shaded"},
    {"MainMenuBar", "&Open..."},
    {"OptionListModelVisualization", "Head light"},
  };
  for (const char* aLanguage : THE_LANGUAGES)
  {
    SCOPED_TRACE(aLanguage);
    QString anError;
    const QMap<ContextText, TsMessage> aMessages = readTs(sourcePath(aLanguage), anError);
    ASSERT_TRUE(anError.isEmpty()) << anError.toStdString();
    QTranslator aTranslator;
    const QString aCompiled = StorageData::ResourcesStorage() + "/translations/zelvora_" + aLanguage + ".qm";
    ASSERT_TRUE(aTranslator.load(aCompiled, QString(), QString(), QString())) << aCompiled.toStdString();
    for (const ContextText& aProbe : THE_PROBES)
    {
      const auto aMessage = aMessages.constFind(aProbe);
      ASSERT_TRUE(aMessage != aMessages.constEnd()) << aProbe.second.toStdString();
      const QString aTranslated =
        aTranslator.translate(aProbe.first.toUtf8().constData(), aProbe.second.toUtf8().constData());
      EXPECT_EQ(aTranslated, aMessage->Translation) << aProbe.second.toStdString();
      EXPECT_NE(aTranslated, aProbe.second);
    }
  }
}
