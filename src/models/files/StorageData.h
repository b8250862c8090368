#ifndef StorageData_HeaderFile
#define StorageData_HeaderFile

#include "StorageInfo.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

//! Where things are stored (the file-system root, the user's folders, the
//! resources folder) and the path utilities of the file panel. Holds no
//! state: every instance gives the same answers.
class StorageData : public QObject
{
  Q_OBJECT
public:
  //! Root-context property name under which start-up publishes an instance.
  static const char* THE_PROPERTY_NAME;

  explicit StorageData(QObject* theParent = nullptr) : QObject(theParent) {}

  //! The executable's folder + "/../quorvane/shared", absolute; fixed on first use.
  static QString ResourcesStorage();
  //! Base name of the running executable.
  static QString PackageName();
  //! A "file:///" URL or a relative path as an absolute file path; empty
  //! for a text that can name no file (a zero character in it).
  static QString NormalizedPath(const QString& thePath);

  Q_INVOKABLE QString urlPrefix() const { return "file://"; }
  Q_INVOKABLE QString packageName() const { return PackageName(); }
  Q_INVOKABLE QString deviceStorage() const;
  Q_INVOKABLE QString resourcesStorage() const { return ResourcesStorage(); }
  Q_INVOKABLE QString translationsStorage() const { return ResourcesStorage() + "/translations"; }
  Q_INVOKABLE QUrl licenseStorage() const { return QUrl::fromLocalFile(ResourcesStorage()); }
  Q_INVOKABLE QString placeInSharedFolder(QString theFilePath) const { return QString(); }
  Q_INVOKABLE QString samplesStorage() const { return ResourcesStorage() + "/samples"; }
  Q_INVOKABLE QString downloadStorage() const;
  Q_INVOKABLE QString documentStorage() const;
  Q_INVOKABLE QList<StorageInfo> storageList() const;
  Q_INVOKABLE QVariantList storageMapList() const;
  Q_INVOKABLE QList<StorageInfo> shortcurtStorageList() const;
  Q_INVOKABLE QStringList shortcurtStorageListInStr() const;
  Q_INVOKABLE QString baseName(QString theFilePath) const;
  Q_INVOKABLE QString fileName(QString theFilePath) const;
  Q_INVOKABLE QString fileDirectory(QString theFilePath) const;
  Q_INVOKABLE QString fileExtension(QString theFilePath) const;
  Q_INVOKABLE QString fileSize(QString theFilePath) const;
  Q_INVOKABLE QString sizeAsStr(qlonglong theSize) const;
  Q_INVOKABLE bool isNumber(QString theSize) const;
  Q_INVOKABLE bool fileIsDir(QString theFilePath) const;
  Q_INVOKABLE bool fileIsExist(QString theFilePath) const;
  Q_INVOKABLE QStringList parseItem(QString theSettingItem) const;
  Q_INVOKABLE bool isWritable(QString theFilePath) const;
  Q_INVOKABLE bool isReadable(QString theFilePath) const;
  Q_INVOKABLE bool isRelative(QString theRoot, QString theFilePath) const;
  Q_INVOKABLE QString toNativeSeparators(QString theFilePath) const;
  Q_INVOKABLE QString fromNativeSeparators(QString theFilePath) const;
  Q_INVOKABLE bool mkPath(QString theFilePath) const;
  Q_INVOKABLE QString removeProtoPrefix(QString theFilePath) const;
  Q_INVOKABLE QString insertProtoPrefix(QString theFilePath, QString thePrefix) const;
  Q_INVOKABLE void rescanFile(QString thePath) const {}
  Q_INVOKABLE QString encodePath(QString aPath) const;
  Q_INVOKABLE QString decodePath(QString aPath) const;

  //! Fills the entry's label with the display name of the volume at its
  //! mount point; true when the label is not empty.
  bool getMountInfo(StorageInfo& theInfo) const;

  //! theSize in bytes as "<n> <unit>", the unit ("b", "KiB", "MiB", "GiB")
  //! translated in theContext; integer steps of 1024 while above 1024.
  static QString SizeText(qlonglong theSize, const char* theContext) { return SizeText(theSize, SizeUnits(theContext)); }
  //! The same with the units of SizeUnits.
  static QString SizeText(qlonglong theSize, const QStringList& theUnits);
  //! "b", "KiB", "MiB" and "GiB" translated in theContext.
  static QStringList SizeUnits(const char* theContext);

  //! The scheme prefix ("file://", "smb://") that starts theText, greedy up
  //! to the last "://" of its first run of non-blanks; empty without one.
  static QString ProtoPrefix(const QString& theText);
  //! theText without its scheme prefix.
  static QString WithoutProtoPrefix(const QString& theText) { return theText.mid(ProtoPrefix(theText).size()); }
};

#endif
