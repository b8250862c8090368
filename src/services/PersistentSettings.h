#ifndef PersistentSettings_HeaderFile
#define PersistentSettings_HeaderFile

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariant>

class QQuickItem;
class QSettings;

//! The user's settings: one INI file (Roaming and Local share it and its key
//! space) and an in-memory store (Transient) that is never written.
class PersistentSettings : public QObject
{
  Q_OBJECT
public:
  enum Storage : int
  {
    Storage_Roaming = 0,
    Storage_Local = 1,
    Storage_Transient = 2
  };
  Q_ENUM(Storage)

  //! Root-context property name under which start-up publishes the object.
  static const char* THE_PROPERTY_NAME;

  //! The object published in the item's QML root context, or null.
  static PersistentSettings* getInstance(QQuickItem* theItem);

  //! The INI file beside the executable (application name + ".ini") when it
  //! exists and is writable, else the per-user INI file of the two names.
  PersistentSettings(const QString& theOrganization, const QString& theApplication, QObject* theParent = nullptr);

  //! Only for the QML type registration: no settings file, Roaming and Local
  //! behave as empty and ignore writes.
  explicit PersistentSettings(QObject* theParent = nullptr);

  //! Writes pending changes (sync).
  ~PersistentSettings() override;

  //! Path of the settings file in use; empty without one.
  QString fileName() const;

  //! Writes pending changes; a file that cannot be written is reported
  //! once as a warning.
  Q_INVOKABLE void sync();
  Q_INVOKABLE void setValue(Storage theStorage, const QString& theKey, const QVariant& theValue);
  //! The stored value or theDefaultValue; the stored texts "true" and "false"
  //! of the file come back as booleans.
  Q_INVOKABLE QVariant value(Storage theStorage, const QString& theKey, const QVariant& theDefaultValue = QVariant()) const;
  Q_INVOKABLE bool contains(Storage theStorage, const QString& theKey) const;
  //! Removes the key and every key below it.
  Q_INVOKABLE void remove(Storage theStorage, const QString& theKey);

  //! Arrays of strings, file storages only; Transient raises Standard_ProgramError.
  Q_INVOKABLE void setArray(Storage theStorage, const QStringList& theArr, const QString& theArrName);
  Q_INVOKABLE QStringList getArray(Storage theStorage, const QString& theArrName) const;
  Q_INVOKABLE void clearArray(Storage theStorage, const QString& theArrName);

private:
  //! The file store for theStorage; null for Transient or without a file.
  QSettings* fileStore(Storage theStorage) const;

private:
  QSettings* myLocal;
  QSettings* myRoaming;
  QMap<QString, QVariant> myTransient;
  bool myIsWriteFailureReported;
};

#endif
