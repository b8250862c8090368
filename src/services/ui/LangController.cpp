#include "LangController.h"

#include <PersistentSettings.h>
#include <QmlContextFinder.h>
#include <StorageData.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TCollection_AsciiString.hxx>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputMethod>

#include <utility>
#include <vector>

namespace
{
  //! Language name and translation file; English first, with no file.
  typedef std::vector<std::pair<QString, QString>> LanguageList;

  //! The process's list, built on first use and kept: files added later are
  //! seen at the next start.
  const LanguageList& languageList()
  {
    static const LanguageList THE_LIST = [] {
      LanguageList aList{{"English", QString()}};
      const QString aFolder = StorageData::ResourcesStorage() + "/translations";
      for (QDirIterator anIter(aFolder); anIter.hasNext();)
      {
        anIter.next();
        QString aName = anIter.fileName();
        if (aName.startsWith("zelvora_") && aName.endsWith(".qm"))
        {
          aName.remove("zelvora_").remove(".qm");
          aList.emplace_back(aName, anIter.filePath());
        }
      }
      return aList;
    }();
    return THE_LIST;
  }
}

const char* LangController::THE_PROPERTY_NAME = "langController";

LangController* LangController::getInstance(QQuickItem* theItem)
{
  return findContextObject<LangController>(theItem, THE_PROPERTY_NAME);
}

LangController::LangController(PersistentSettings* theSettings) : mySettings(theSettings), myCurrentLanguage(-1)
{
  const QStringList aLanguages = getLanguages();
  const QString aStored =
    mySettings != nullptr ? mySettings->value(PersistentSettings::Storage_Roaming, "langStr", QString()).toString()
                          : QString();
  const int aStoredIndex = aStored.isEmpty() ? -1 : aLanguages.indexOf(aStored);
  setLanguage(aStoredIndex >= 0 ? aStoredIndex : getUserInputLanguage(), false);
}

LangController::~LangController()
{
  QCoreApplication::removeTranslator(&myTranslator);
}

QStringList LangController::getLanguages() const
{
  QStringList aNames;
  for (const auto& aLanguage : languageList())
  {
    aNames << aLanguage.first;
  }
  return aNames;
}

int LangController::getUserInputLanguage() const
{
  // a headless start has no input method: the system locale stands in
  const bool isGui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  const QLocale aLocale = isGui ? QGuiApplication::inputMethod()->locale() : QLocale::system();
  const int anIndex = getLanguages().indexOf(QLocale::languageToString(aLocale.language()));
  return anIndex > 0 ? anIndex : 0;
}

bool LangController::setLanguage(int theIndex, bool theToSave)
{
  if (theIndex == myCurrentLanguage)
  {
    return false;
  }
  const LanguageList& aList = languageList();
  int anIndex = theIndex >= 0 && theIndex < int(aList.size()) ? theIndex : 0;
  QCoreApplication::removeTranslator(&myTranslator);
  const QString& aFile = aList[size_t(anIndex)].second;
  if (!aFile.isEmpty())
  {
    if (myTranslator.load(aFile, QString(), QString(), QString()))
    {
      QCoreApplication::installTranslator(&myTranslator);
    }
    else
    {
      // English stays in force and is what the list shows; the failed choice
      // is not kept, so the next start does not fail again. A window shows
      // failures from the message panel; a headless start only logs it.
      Message::DefaultMessenger()->Send(
        TCollection_AsciiString(tr("Can't load translation file %1").arg(aFile).toUtf8().constData()), Message_Fail);
      anIndex = 0;
      theToSave = false;
    }
  }
  myCurrentLanguage = anIndex;
  if (theToSave && mySettings != nullptr)
  {
    mySettings->setValue(PersistentSettings::Storage_Roaming, "langStr", aList[size_t(anIndex)].first);
  }
  Q_EMIT languageChanged();
  return true;
}

QString LangController::getHistoryFile() const
{
  if (myCurrentLanguage <= 0)
  {
    return "changelog.html";
  }
  return "changelog_" + languageList()[size_t(myCurrentLanguage)].first + ".html";
}
