#include "FolderListModel.h"

#include "StorageData.h"

#include <OSD_Parallel.hxx>

#include <QCoreApplication>
#include <QDirIterator>
#include <QMutex>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace
{
  std::atomic<int> THE_NEXT_MODEL_ID(0);

  //! The scanners alive in the process. Never destroyed: scanners may still
  //! end while the program's statics go.
  struct ScannerRegistry
  {
    QMutex Lock;
    QSet<FolderListModel::DirScanner*> Scanners;
  };

  ScannerRegistry& scanners()
  {
    static ScannerRegistry* THE_REGISTRY = new ScannerRegistry();
    return *THE_REGISTRY;
  }
}

FolderListModel::FolderListModel(QObject* theParent)
: QAbstractListModel(theParent),
  myId(THE_NEXT_MODEL_ID++),
  myNameFilters(QStringList("*")),
  mySortField(Unsorted),
  mySortReversed(false),
  myShowDotAndDotDot(true),
  myShowDirs(true),
  myShowFiles(true),
  myShowHidden(false),
  myShowDirsFirst(true),
  myIsWaiting(false),
  myRefreshTimer(nullptr),
  myGeneration(std::make_shared<std::atomic<quint64>>(0))
{
  qRegisterMetaType<FilePropList>("FilePropList");
  connect(this, &FolderListModel::rowCountChanged, this, &FolderListModel::countChanged);
}

FolderListModel::~FolderListModel()
{
  // Running scanners stop at their next entry; they delete themselves.
  ++*myGeneration;
}

void FolderListModel::setFolder(const QString& theFolder)
{
  if (myFolder == theFolder)
  {
    return;
  }
  myFolder = theFolder;
  emit folderChanged();
  reloadData();
}

void FolderListModel::setNameFilters(const QStringList& theFilters)
{
  setAndReload(myNameFilters, theFilters);
}

void FolderListModel::setSortField(SortField theField)
{
  setAndReload(mySortField, theField);
}

void FolderListModel::setSortReversed(bool theIsReversed)
{
  setAndReload(mySortReversed, theIsReversed);
}

void FolderListModel::setShowFiles(bool theToShow)
{
  setAndReload(myShowFiles, theToShow);
}

void FolderListModel::setShowDirs(bool theToShow)
{
  setAndReload(myShowDirs, theToShow);
}

void FolderListModel::setShowDirsFirst(bool theToShow)
{
  setAndReload(myShowDirsFirst, theToShow);
}

void FolderListModel::setShowDotAndDotDot(bool theToShow)
{
  setAndReload(myShowDotAndDotDot, theToShow);
}

void FolderListModel::setShowHidden(bool theToShow)
{
  setAndReload(myShowHidden, theToShow);
}

QModelIndex FolderListModel::index(int theRow, int theColumn, const QModelIndex& theParent) const
{
  return hasIndex(theRow, theColumn, theParent) ? createIndex(theRow, theColumn) : QModelIndex();
}

int FolderListModel::rowCount(const QModelIndex& theParent) const
{
  return theParent.isValid() ? 0 : myRows.size();
}

QVariant FolderListModel::data(const QModelIndex& theIndex, int theRole) const
{
  const int aRow = theIndex.row();
  if (!theIndex.isValid() || aRow < 0 || aRow >= myRows.size())
  {
    return QVariant();
  }
  const FileProp& aProp = myRows.at(aRow);
  switch (theRole)
  {
    case Role_FileName: return aProp.name;
    case Role_FilePath: return aProp.path;
    case Role_FileBaseName: return aProp.baseName;
    case Role_FileSuffix: return aProp.suffix;
    case Role_FileSize: return aProp.sizeText;
    case Role_FileIsDir: return aProp.isDir;
    case Role_FileUrl: return aProp.path;
    default: return QVariant();
  }
}

QHash<int, QByteArray> FolderListModel::roleNames() const
{
  static const QHash<int, QByteArray> THE_ROLES = {
    { Role_FileName, "fileName" },     { Role_FilePath, "filePath" }, { Role_FileBaseName, "fileBaseName" },
    { Role_FileSuffix, "fileSuffix" }, { Role_FileSize, "fileSize" }, { Role_FileIsDir, "fileIsDir" },
    { Role_FileUrl, "fileURL" },
  };
  return THE_ROLES;
}

int FolderListModel::roleFromString(const QString& theName) const
{
  const QByteArray aName = theName.toLatin1();
  const QHash<int, QByteArray> aRoles = roleNames();
  for (auto anIter = aRoles.cbegin(); anIter != aRoles.cend(); ++anIter)
  {
    if (anIter.value() == aName)
    {
      return anIter.key();
    }
  }
  return -1;
}

QVariant FolderListModel::get(int theIdx, const QString& theProperty) const
{
  const int aRole = roleFromString(theProperty);
  if (aRole < 0 || theIdx < 0)
  {
    return QVariant();
  }
  return data(index(theIdx, 0), aRole);
}

void FolderListModel::refresh()
{
  if (myRefreshTimer != nullptr)
  {
    myRefreshTimer->stop();
  }
  else
  {
    myRefreshTimer = new QTimer(this);
    myRefreshTimer->setInterval(0);
    myRefreshTimer->setSingleShot(true);
    connect(myRefreshTimer, &QTimer::timeout, this, &FolderListModel::onRefreshTimeout);
  }
  myRefreshTimer->start();
}

void FolderListModel::onRefreshTimeout()
{
  reloadData();
}

QString FolderListModel::localPath(const QString& theFolder)
{
  const QString aPrefix = StorageData::ProtoPrefix(theFolder);
  if (aPrefix.isEmpty())
  {
    return theFolder;
  }
  // Only local files are listed: "http://host/x" must not list the folder "host/x".
  if (!aPrefix.startsWith("file://", Qt::CaseInsensitive))
  {
    return QString();
  }
  return theFolder.mid(aPrefix.size());
}

FolderListModel::Lister FolderListModel::makeLister() const
{
  const QDir::Filters aFilters = fileFilters();
  return [aFilters](const QString& thePath, const QStringList& theNameFilters, const std::function<bool()>& theToStop)
  { return listDirectory(thePath, theNameFilters, aFilters, theToStop); };
}

FilePropList FolderListModel::folderEntries(const QString& thePath, const QStringList& theNameFilters) const
{
  return makeLister()(thePath, theNameFilters, []() { return false; });
}

void FolderListModel::reloadData()
{
  if (myRefreshTimer != nullptr)
  {
    myRefreshTimer->stop();
  }
  const quint64 aNumber = ++*myGeneration;
  if (myFolder.isEmpty())
  {
    // The stopped listing will never report: its waiting ends here.
    if (myIsWaiting)
    {
      myIsWaiting = false;
      emit waitingChanged(myId, false);
    }
    return;
  }
  setFileList(FilePropList());
  myIsWaiting = true;
  emit waitingChanged(myId, true);

  DirScanner* aScanner = new DirScanner(myFolder, myNameFilters, myShowDirsFirst, makeLister(), myGeneration);
  connect(aScanner, &QThread::finished, aScanner, &QObject::deleteLater);
  connect(aScanner, &DirScanner::scanCompleted, this,
          [this, aNumber](const QString& theFolder, const QStringList& theFilters, const FilePropList& theList)
          {
            if (aNumber == myGeneration->load())
            {
              onScanCompleted(theFolder, theFilters, theList);
            }
          });
  aScanner->start(QThread::InheritPriority);
}

void FolderListModel::onScanCompleted(const QString& theFolder, const QStringList& theNameFilters,
                                      const FilePropList& theList)
{
  if (theFolder != myFolder || theNameFilters != myNameFilters)
  {
    return;
  }
  setFileList(theList);
  myIsWaiting = false;
  emit waitingChanged(myId, false);
}

void FolderListModel::setFileList(const FilePropList& theList)
{
  beginResetModel();
  myRows = theList;
  endResetModel();
  emit rowCountChanged();
}

void FolderListModel::insertFileProperty(const FileProp& theProp, int thePosition)
{
  const int aRow = thePosition >= 0 && thePosition <= myRows.size() ? thePosition : myRows.size();
  beginInsertRows(QModelIndex(), aRow, aRow);
  myRows.insert(aRow, theProp);
  endInsertRows();
  emit rowCountChanged();
}

void FolderListModel::removeFileProperty(int theRow)
{
  if (theRow < 0 || theRow >= myRows.size())
  {
    return;
  }
  beginRemoveRows(QModelIndex(), theRow, theRow);
  myRows.removeAt(theRow);
  endRemoveRows();
  emit rowCountChanged();
}

FileProp FolderListModel::fileProperties(const QFileInfo& theInfo, const QStringList& theSizeUnits)
{
  FileProp aProp;
  aProp.path = theInfo.filePath();
  aProp.name = theInfo.fileName();
  aProp.baseName = theInfo.baseName();
  aProp.suffix = theInfo.suffix();
  aProp.isDir = theInfo.isDir();
  aProp.sizeText = StorageData::SizeText(aProp.isDir ? 0 : theInfo.size(), theSizeUnits);
  return aProp;
}

QStringList FolderListModel::sizeUnits()
{
  return StorageData::SizeUnits("FolderListModel");
}

QString FolderListModel::sizeAsStr(qint64 theSize)
{
  return StorageData::SizeText(theSize, sizeUnits());
}

QDir::Filters FolderListModel::fileFilters() const
{
  QDir::Filters aFilters = QDir::Readable;
  if (myShowHidden)
  {
    aFilters |= QDir::Hidden | QDir::System;
  }
  if (myShowDirs)
  {
    aFilters |= QDir::AllDirs;
  }
  if (myShowFiles && !myNameFilters.isEmpty())
  {
    aFilters |= QDir::Files;
  }
  if (!myShowDotAndDotDot)
  {
    aFilters |= QDir::NoDot | QDir::NoDotDot;
  }
  return aFilters;
}

FilePropList FolderListModel::listDirectory(const QString& thePath, const QStringList& theNameFilters,
                                            QDir::Filters theFilters, const std::function<bool()>& theToStop)
{
  const QFileInfo aFolder(thePath);
  if (thePath.isEmpty() || !aFolder.exists() || !aFolder.isDir())
  {
    return FilePropList();
  }
  // The entries QDir::entryInfoList gives for the same filters, read one at
  // a time so that a stale listing stops early.
  struct Entry
  {
    QString Key;
    QFileInfo Info;
  };
  std::vector<Entry> anEntries;
  // Readability costs a call to the file system per entry: it is asked
  // below, side by side with the sizes, rather than while reading the folder.
  const bool toBeReadable = theFilters.testFlag(QDir::Readable);
  for (QDirIterator anIter(thePath, theNameFilters, theFilters & ~QDir::Filters(QDir::Readable)); anIter.hasNext();)
  {
    if (theToStop())
    {
      return FilePropList();
    }
    anIter.next();
    const QFileInfo anInfo = anIter.fileInfo();
    anEntries.push_back({ anInfo.fileName().toLower(), anInfo });
  }
  // QDir's default order: names without regard to case; the exact name
  // breaks ties so that the order never depends on the directory's.
  std::sort(anEntries.begin(), anEntries.end(), [](const Entry& theLeft, const Entry& theRight)
            {
              const int aCmp = theLeft.Key.compare(theRight.Key);
              return aCmp != 0 ? aCmp < 0 : theLeft.Info.fileName() < theRight.Info.fileName();
            });
  // Each row asks the file system for the entry's size: the entries are
  // independent, so they are read side by side, each into its place.
  const QStringList aUnits = sizeUnits();
  std::vector<FileProp> aProps(anEntries.size());
  std::vector<char> isListed(anEntries.size(), 0);
  std::atomic<bool> isStopped(false);
  OSD_Parallel::For(0, int(anEntries.size()), [&](const int theIndex) {
    if (isStopped.load(std::memory_order_relaxed) || theToStop())
    {
      isStopped = true;
      return;
    }
    const QFileInfo& anInfo = anEntries[size_t(theIndex)].Info;
    if (!toBeReadable || anInfo.isReadable())
    {
      aProps[size_t(theIndex)] = fileProperties(anInfo, aUnits);
      isListed[size_t(theIndex)] = 1;
    }
  });
  FilePropList aList;
  if (isStopped)
  {
    return aList;
  }
  aList.reserve(int(aProps.size()));
  for (size_t anIndex = 0; anIndex < aProps.size(); ++anIndex)
  {
    if (isListed[anIndex] != 0)
    {
      aList.append(std::move(aProps[anIndex]));
    }
  }
  return aList;
}

FolderListModel::DirScanner::DirScanner(const QString& theFolder, const QStringList& theNameFilters,
                                        bool theDirsFirst, const FolderListModel::Lister& theLister,
                                        const std::shared_ptr<std::atomic<quint64>>& theGeneration)
: myFolder(theFolder),
  myNameFilters(theNameFilters),
  myDirsFirst(theDirsFirst),
  myLister(theLister),
  myGeneration(theGeneration),
  myNumber(theGeneration->load())
{
  // A listing must not outlive the application it reads through.
  static const bool THE_IS_HOOKED = (qAddPostRoutine(&DirScanner::stopAll), true);
  (void)THE_IS_HOOKED;
  QMutexLocker aLocker(&scanners().Lock);
  scanners().Scanners.insert(this);
}

FolderListModel::DirScanner::~DirScanner()
{
  requestInterruption();
  wait();
  QMutexLocker aLocker(&scanners().Lock);
  scanners().Scanners.remove(this);
}

int FolderListModel::DirScanner::instanceCount()
{
  QMutexLocker aLocker(&scanners().Lock);
  return scanners().Scanners.size();
}

void FolderListModel::DirScanner::stopAll()
{
  QList<DirScanner*> aRunning;
  {
    QMutexLocker aLocker(&scanners().Lock);
    aRunning = scanners().Scanners.values();
  }
  for (DirScanner* aScanner : aRunning)
  {
    aScanner->requestInterruption();
  }
  for (DirScanner* aScanner : aRunning)
  {
    aScanner->wait();
  }
}

FilePropList FolderListModel::DirScanner::loadFolder(const QString& theFolder, const QStringList& theNameFilters) const
{
  FilePropList aList = myLister(FolderListModel::localPath(theFolder), theNameFilters,
                                [this]() { return isStale() || isInterruptionRequested(); });
  if (myDirsFirst)
  {
    std::stable_partition(aList.begin(), aList.end(), [](const FileProp& theProp) { return theProp.isDir; });
  }
  return aList;
}

void FolderListModel::DirScanner::run()
{
  const FilePropList aList = loadFolder(myFolder, myNameFilters);
  if (!isStale())
  {
    emit scanCompleted(myFolder, myNameFilters, aList);
  }
}
