#include "VersionHistory.h"

#include <Standard_NotImplemented.hxx>

const char* VersionHistory::THE_PROPERTY_NAME = "versionHistory";

VersionHistory::VersionHistory(PersistentSettings* theSettings, QObject* theParent)
  : QObject(theParent), myCurrentVersion(0), myLastKnownVersion(0), mySettings(theSettings)
{
  throw Standard_NotImplemented("VersionHistory::VersionHistory");
}

QString VersionHistory::getHistoryText(LangController*) const { throw Standard_NotImplemented("VersionHistory::getHistoryText"); }
QString VersionHistory::unpackCurrentVersionNumber() const { throw Standard_NotImplemented("VersionHistory::unpackCurrentVersionNumber"); }
QString VersionHistory::autoUpdatePeriodParam(UpdatePeriod) const { throw Standard_NotImplemented("VersionHistory::autoUpdatePeriodParam"); }
void VersionHistory::parseVersionString(const QString&, int[4]) { throw Standard_NotImplemented("VersionHistory::parseVersionString"); }
int VersionHistory::PackVersion(const int[4]) { throw Standard_NotImplemented("VersionHistory::PackVersion"); }
QString VersionHistory::versionNumberToString(int, int, int) { throw Standard_NotImplemented("VersionHistory::versionNumberToString"); }
