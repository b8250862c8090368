#include "StorageData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QVariantMap>

const char* StorageData::THE_PROPERTY_NAME = "storageData";

namespace
{
  QString initResourcesStorage()
  {
    return QDir(QCoreApplication::applicationDirPath() + "/../quorvane/shared").absolutePath();
  }

  StorageInfo folderEntry(const QString& theName, const QString& thePath)
  {
    StorageInfo anInfo;
    anInfo.mountPoint = thePath;
    anInfo.name = theName;
    anInfo.isReadOnly = true;
    return anInfo;
  }
}

QString StorageData::ResourcesStorage()
{
  static const QString THE_RESOURCES = initResourcesStorage();
  return THE_RESOURCES;
}

QStringList StorageData::SizeUnits(const char* theContext)
{
  // The translation files carry the units under each caller's context.
  static const char* const THE_UNITS[] = { QT_TRANSLATE_NOOP("QObject", "b"), QT_TRANSLATE_NOOP("QObject", "KiB"),
                                           QT_TRANSLATE_NOOP("QObject", "MiB"), QT_TRANSLATE_NOOP("QObject", "GiB") };
  QStringList aUnits;
  for (const char* aUnit : THE_UNITS)
  {
    aUnits.append(QCoreApplication::translate(theContext, aUnit));
  }
  return aUnits;
}

QString StorageData::SizeText(qlonglong theSize, const QStringList& theUnits)
{
  int aUnit = 0;
  while (theSize > 1024 && aUnit + 1 < theUnits.size())
  {
    theSize /= 1024;
    ++aUnit;
  }
  return QString::number(theSize) + " " + theUnits.value(aUnit);
}

QString StorageData::PackageName()
{
  return QFileInfo(QCoreApplication::applicationFilePath()).baseName();
}

QString StorageData::NormalizedPath(const QString& thePath)
{
  // No file name holds a zero character: such a text names no file at all.
  if (thePath.contains(QChar(0)))
  {
    return QString();
  }
  QString aPath = thePath;
  if (aPath.startsWith("file:///"))
  {
    aPath.remove(0, 7);
  }
  return QFileInfo(aPath).absoluteFilePath();
}

QString StorageData::deviceStorage() const
{
  return QDir::rootPath();
}

QString StorageData::downloadStorage() const
{
  return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

QString StorageData::documentStorage() const
{
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool StorageData::getMountInfo(StorageInfo& theInfo) const
{
  const QStorageInfo aVolume(theInfo.mountPoint);
  theInfo.mountLabel = aVolume.isValid() ? aVolume.displayName() : QString();
  return !theInfo.mountLabel.isEmpty();
}

QList<StorageInfo> StorageData::storageList() const
{
  QList<StorageInfo> aList;
  for (const QFileInfo& aDrive : QDir::drives())
  {
    StorageInfo anInfo;
    anInfo.mountPoint = anInfo.name = anInfo.mountLabel = aDrive.absoluteFilePath();
    anInfo.mountType = "HDD";
    anInfo.isReadOnly = true;
    getMountInfo(anInfo);
    aList.append(anInfo);
  }
  aList.append(folderEntry("Desktop", QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)));
  aList.append(folderEntry("Documents", documentStorage()));
  aList.append(folderEntry("Home", QStandardPaths::writableLocation(QStandardPaths::HomeLocation)));
  aList.append(folderEntry("Downloads", downloadStorage()));
  return aList;
}

QVariantList StorageData::storageMapList() const
{
  QVariantList aList;
  for (const StorageInfo& anInfo : storageList())
  {
    QVariantMap aMap;
    aMap.insert("mountName", anInfo.mountName());
    aMap.insert("mountPoint", anInfo.mountPoint);
    aMap.insert("mountLabel", anInfo.mountLabel);
    aMap.insert("mountType", anInfo.mountType);
    aList.append(aMap);
  }
  return aList;
}

QList<StorageInfo> StorageData::shortcurtStorageList() const
{
  return { folderEntry("Downloads", downloadStorage()), folderEntry("Documents", documentStorage()),
           folderEntry("Samples", samplesStorage()) };
}

QStringList StorageData::shortcurtStorageListInStr() const
{
  QStringList aList;
  for (const StorageInfo& anInfo : shortcurtStorageList())
  {
    aList << anInfo.mountName() << anInfo.mountPoint;
  }
  return aList;
}

QString StorageData::baseName(QString theFilePath) const
{
  return QFileInfo(theFilePath).baseName();
}

QString StorageData::fileName(QString theFilePath) const
{
  return theFilePath.isEmpty() ? QString() : QFileInfo(theFilePath).fileName();
}

QString StorageData::fileDirectory(QString theFilePath) const
{
  const QString aNative = QDir::toNativeSeparators(theFilePath);
  QString aResult;
  if (aNative.startsWith("\\\\"))
  {
    aResult = "\\\\";
    const int aLast = aNative.lastIndexOf('\\');
    if (aLast > 2)
    {
      aResult = aNative.left(aLast);
    }
  }
  else
  {
    const QFileInfo anInfo(theFilePath);
    if (!anInfo.isRoot())
    {
      aResult = anInfo.path();
    }
  }
  return aResult == "." ? QString() : aResult;
}

QString StorageData::fileExtension(QString theFilePath) const
{
  return QFileInfo(theFilePath).suffix();
}

QString StorageData::fileSize(QString theFilePath) const
{
  const QUrl anUrl(theFilePath, QUrl::TolerantMode);
  const QString aPath = anUrl.isLocalFile() ? anUrl.toLocalFile() : theFilePath;
  return sizeAsStr(QFileInfo(aPath).size());
}

QString StorageData::sizeAsStr(qlonglong theSize) const
{
  return SizeText(theSize, "QObject");
}

bool StorageData::isNumber(QString theSize) const
{
  bool isOk = false;
  theSize.toInt(&isOk, 10);
  return isOk;
}

bool StorageData::fileIsDir(QString theFilePath) const
{
  return QFileInfo(theFilePath).isDir();
}

bool StorageData::fileIsExist(QString theFilePath) const
{
  return QFileInfo(theFilePath).exists();
}

QStringList StorageData::parseItem(QString theSettingItem) const
{
  static const QRegularExpression THE_FIELD("(?:'(?:\\\\'|[^'])*')");
  QStringList aFields;
  for (QRegularExpressionMatchIterator anIter = THE_FIELD.globalMatch(theSettingItem); anIter.hasNext();)
  {
    QString aField = anIter.next().captured(0);
    if (aField.size() >= 2 && aField.startsWith('\'') && aField.endsWith('\''))
    {
      aField = aField.mid(1, aField.size() - 2);
    }
    aFields.append(aField);
  }
  if (aFields.isEmpty())
  {
    aFields.append(theSettingItem);
  }
  return aFields;
}

bool StorageData::isWritable(QString theFilePath) const
{
  return QFileInfo(theFilePath).permission(QFileDevice::WriteUser);
}

bool StorageData::isReadable(QString theFilePath) const
{
  return QFileInfo(theFilePath).permission(QFileDevice::ReadUser);
}

bool StorageData::isRelative(QString theRoot, QString theFilePath) const
{
  const QString aRoot = QDir::fromNativeSeparators(removeProtoPrefix(theRoot));
  const QString aPath = QDir::fromNativeSeparators(removeProtoPrefix(theFilePath));
  return aPath.startsWith(aRoot, Qt::CaseSensitive);
}

QString StorageData::toNativeSeparators(QString theFilePath) const
{
  return QDir::toNativeSeparators(theFilePath);
}

QString StorageData::fromNativeSeparators(QString theFilePath) const
{
  return QDir::fromNativeSeparators(theFilePath);
}

bool StorageData::mkPath(QString theFilePath) const
{
  return QDir().mkpath(theFilePath);
}

QString StorageData::ProtoPrefix(const QString& theText)
{
  static const QRegularExpression THE_PREFIX("^(\\S+://)");
  const QRegularExpressionMatch aMatch = THE_PREFIX.match(theText);
  return aMatch.hasMatch() ? aMatch.captured(1) : QString();
}

QString StorageData::removeProtoPrefix(QString theFilePath) const
{
  return WithoutProtoPrefix(theFilePath);
}

QString StorageData::insertProtoPrefix(QString theFilePath, QString thePrefix) const
{
  if (!ProtoPrefix(theFilePath).isEmpty())
  {
    return theFilePath;
  }
  return QString("%1://%2").arg(thePrefix, theFilePath);
}

QString StorageData::encodePath(QString aPath) const
{
  QByteArray aBytes = QUrl(aPath, QUrl::TolerantMode).toEncoded(QUrl::FullyEncoded);
  if (aBytes.isEmpty())
  {
    aBytes = aPath.toLocal8Bit();
  }
  return QString::fromLocal8Bit(aBytes.constData());
}

QString StorageData::decodePath(QString aPath) const
{
  // Only decimal digits are decoded, but read as hexadecimal: each pass
  // shortens the text by two, so the loop ends.
  static const QRegularExpression THE_ESCAPE("%([0-9][0-9])");
  for (QRegularExpressionMatch aMatch = THE_ESCAPE.match(aPath); aMatch.hasMatch(); aMatch = THE_ESCAPE.match(aPath))
  {
    aPath.replace(aMatch.capturedStart(0), 3, QChar(aMatch.captured(1).toInt(nullptr, 16)));
  }
  return aPath;
}
