#ifndef VersionHistory_HeaderFile
#define VersionHistory_HeaderFile

#include <QObject>
#include <QString>

class LangController;
class PersistentSettings;

//! The version that ran last ("lastRunnedVersion"), so that the interface
//! can open on the change log after an upgrade. There is no update check.
//! Versions pack as major * 65536 + minor * 256 + patch, each part clamped
//! to 0..255 so that it cannot spill into the next.
class VersionHistory : public QObject
{
  Q_OBJECT
  Q_PROPERTY(int currentVersion READ currentVersion CONSTANT)
  Q_PROPERTY(int lastKnownVersion READ lastKnownVersion CONSTANT)
  Q_PROPERTY(bool isApplicationUpdated READ isApplicationUpdated NOTIFY isApplicationUpdatedChanged)
  Q_PROPERTY(UpdateType possibleCheckUpdateType READ possibleCheckUpdateType NOTIFY possibleCheckUpdateTypeChanged)
public:
  enum UpdateType
  {
    ManualUpdate = 0,
    AutoUpdate = 1,
    BackgroundUpdate = 2,
    NoUpdate = 3
  };
  Q_ENUM(UpdateType)

  enum UpdatePeriod : int
  {
    None = 0,
    Day = 1,
    Week = 2,
    Month = 3
  };
  Q_ENUM(UpdatePeriod)

  enum UpdateChannel
  {
    Production = 0,
    Beta = 1,
    Alpha = 2
  };
  Q_ENUM(UpdateChannel)

  //! "versionHistory"
  static const char* THE_PROPERTY_NAME;

  //! Reads the last known version (0.6.0 for settings from before the key
  //! existed), then stores the higher of it and the application's version.
  //! Without settings (a QML placeholder) only the current version is known.
  explicit VersionHistory(PersistentSettings* theSettings = nullptr, QObject* theParent = nullptr);

  int currentVersion() const { return myCurrentVersion; }
  int lastKnownVersion() const { return myLastKnownVersion; }
  bool isApplicationUpdated() const { return myLastKnownVersion >= 1 && myLastKnownVersion < myCurrentVersion; }
  //! Always NoUpdate.
  UpdateType possibleCheckUpdateType() const { return NoUpdate; }

  //! The change log of the controller's language from ":/versions/", else
  //! the English one, else "".
  Q_INVOKABLE QString getHistoryText(LangController* theLangCtrl) const;
  Q_INVOKABLE QString unpackCurrentVersionNumber() const;
  //! Does nothing.
  Q_INVOKABLE void checkUpdate(UpdateType theUpdType) { (void)theUpdType; }
  //! "day", "week", "month"; "" otherwise.
  Q_INVOKABLE QString autoUpdatePeriodParam(UpdatePeriod thePeriod) const;

  //! Up to four numbers of "1.4.0.0" (text cut at the first character other
  //! than a digit or dot); all 0 with fewer than two parts.
  static void parseVersionString(const QString& theText, int theNumbers[4]);
  //! The first three numbers packed, each clamped to 0..255.
  static int PackVersion(const int theNumbers[4]);
  //! "1.4.2", or "1.4" when patch is 0.
  static QString versionNumberToString(int theMajor, int theMinor, int thePatch);

signals:
  void isApplicationUpdatedChanged();
  void possibleCheckUpdateTypeChanged();

private:
  int myCurrentVersion;
  int myLastKnownVersion;
  PersistentSettings* mySettings;
};

#endif
