#include "VersionHistory.h"

#include <LangController.h>
#include <PersistentSettings.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

// The change logs live in this static library's resources.
static void initChangeLogResources()
{
  Q_INIT_RESOURCE(versions);
}

namespace
{
  const char* const THE_LAST_VERSION_KEY = "lastRunnedVersion";

  int majorOf(int thePacked) { return (thePacked >> 16) & 0xFF; }
  int minorOf(int thePacked) { return (thePacked >> 8) & 0xFF; }
  int patchOf(int thePacked) { return thePacked & 0xFF; }

  //! The file's text up to its first zero byte, as UTF-8; false when it does not open.
  bool readText(const QString& thePath, QString& theText)
  {
    QFile aFile(thePath);
    if (!aFile.open(QIODevice::ReadOnly | QIODevice::Text))
    {
      return false;
    }
    const QByteArray aBytes = aFile.readAll();
    const int aZero = aBytes.indexOf('\0');
    theText = QString::fromUtf8(aZero >= 0 ? aBytes.left(aZero) : aBytes);
    return true;
  }
}

const char* VersionHistory::THE_PROPERTY_NAME = "versionHistory";

VersionHistory::VersionHistory(PersistentSettings* theSettings, QObject* theParent)
  : QObject(theParent), myCurrentVersion(0), myLastKnownVersion(0), mySettings(theSettings)
{
  initChangeLogResources();
  int aNumbers[4];
  parseVersionString(QCoreApplication::applicationVersion(), aNumbers);
  myCurrentVersion = PackVersion(aNumbers);
  if (mySettings == nullptr)
  {
    return;
  }
  const QVariant aStored = mySettings->value(PersistentSettings::Storage_Roaming, THE_LAST_VERSION_KEY);
  if (aStored.type() == QVariant::String)
  {
    parseVersionString(aStored.toString(), aNumbers);
    myLastKnownVersion = PackVersion(aNumbers);
  }
  else if (!aStored.isValid() && mySettings->contains(PersistentSettings::Storage_Roaming, "read.step.product.mode"))
  {
    // settings of 0.6.0 and before held options but no version
    myLastKnownVersion = 0x000600;
  }
  if (myCurrentVersion != 0)
  {
    const int aHigher = std::max(myCurrentVersion, myLastKnownVersion);
    mySettings->setValue(PersistentSettings::Storage_Roaming, THE_LAST_VERSION_KEY,
                         versionNumberToString(majorOf(aHigher), minorOf(aHigher), patchOf(aHigher)));
  }
}

QString VersionHistory::getHistoryText(LangController* theLangCtrl) const
{
  const QString anEnglish = ":/versions/changelog.html";
  QString aText;
  if (theLangCtrl == nullptr)
  {
    return readText(anEnglish, aText) ? aText : QString();
  }
  if (readText(":/versions/" + theLangCtrl->getHistoryFile(), aText) || readText(anEnglish, aText))
  {
    return aText;
  }
  return QString();
}

QString VersionHistory::unpackCurrentVersionNumber() const
{
  return versionNumberToString(majorOf(myCurrentVersion), minorOf(myCurrentVersion), patchOf(myCurrentVersion));
}

QString VersionHistory::autoUpdatePeriodParam(UpdatePeriod thePeriod) const
{
  switch (thePeriod)
  {
    case Day: return "day";
    case Week: return "week";
    case Month: return "month";
    default: return QString();
  }
}

void VersionHistory::parseVersionString(const QString& theText, int theNumbers[4])
{
  std::fill(theNumbers, theNumbers + 4, 0);
  static const QRegularExpression THE_NOT_VERSION("[^\\d\\.]+");
  const QRegularExpressionMatch aMatch = THE_NOT_VERSION.match(theText);
  const QString aRest = aMatch.hasMatch() ? theText.left(aMatch.capturedStart()) : theText;
  if (aRest.isEmpty())
  {
    return;
  }
  const QStringList aParts = aRest.split('.');
  if (aParts.size() < 2)
  {
    return;
  }
  for (int aPart = 0; aPart < 4 && aPart < aParts.size(); ++aPart)
  {
    bool isOk = false;
    const int aNumber = aParts[aPart].toInt(&isOk, 10);
    if (!isOk)
    {
      return;
    }
    theNumbers[aPart] = aNumber;
  }
}

int VersionHistory::PackVersion(const int theNumbers[4])
{
  // a part above 255 would spill into the next field (1.256.0 as 2.0.0)
  auto aClamped = [](int theNumber) { return std::min(std::max(theNumber, 0), 255); };
  return (aClamped(theNumbers[0]) << 16) | (aClamped(theNumbers[1]) << 8) | aClamped(theNumbers[2]);
}

QString VersionHistory::versionNumberToString(int theMajor, int theMinor, int thePatch)
{
  return thePatch != 0 ? QString("%1.%2.%3").arg(theMajor).arg(theMinor).arg(thePatch)
                       : QString("%1.%2").arg(theMajor).arg(theMinor);
}
