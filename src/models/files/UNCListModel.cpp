#include "UNCListModel.h"

#include "StorageData.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutexLocker>

namespace
{
  UNCListModel::NetScanner* THE_SCANNER = nullptr;

  //! At the end of the application: the scan ends before its object goes.
  void destroyScanner()
  {
    if (THE_SCANNER != nullptr)
    {
      THE_SCANNER->wait();
      delete THE_SCANNER;
      THE_SCANNER = nullptr;
    }
  }

  //! Names without empty ones and repeats, in order.
  QStringList usableNames(const QStringList& theNames)
  {
    QStringList aNames;
    for (const QString& aName : theNames)
    {
      const QString aHost = UNCListModel::normalizedHostName(aName);
      if (!aHost.isEmpty() && !aNames.contains(aHost))
      {
        aNames.append(aHost);
      }
    }
    return aNames;
  }
}

UNCListModel::NetScanner* UNCListModel::scanner()
{
  // Made and released on the application's thread only.
  if (THE_SCANNER == nullptr)
  {
    THE_SCANNER = new NetScanner();
    qAddPostRoutine(destroyScanner);
  }
  return THE_SCANNER;
}

QString UNCListModel::netRoot()
{
  // A literal, no static object: listings read it on their own threads.
  return QStringLiteral("\\\\");
}

QString UNCListModel::normalizedHostName(const QString& theHost)
{
  QString aName = QDir::toNativeSeparators(StorageData::WithoutProtoPrefix(theHost));
  if (aName.startsWith(netRoot()))
  {
    aName.remove(0, 2);
  }
  return aName;
}

UNCListModel::UNCListModel(QObject* theParent)
: FolderListModel(theParent),
  myIsNetworkStarted(false),
  myHostOrder(NotChange)
{
  NetScanner* aScanner = scanner();
  connect(aScanner, &NetScanner::userHostChanged, this, &UNCListModel::userHostChanged);
  connect(aScanner, &NetScanner::networkHostChanged, this, &UNCListModel::networkHostChanged);
  connect(aScanner, &NetScanner::scanCompleted, this, &UNCListModel::onScanCompleted);
  connect(this, &FolderListModel::folderChanged, this, &UNCListModel::onFolderChanged);
}

bool UNCListModel::isAutoAddHost() const
{
  return scanner()->isAutoAddHost();
}

void UNCListModel::setAutoAddHost(bool theToAdd)
{
  if (scanner()->isAutoAddHost() != theToAdd)
  {
    scanner()->setAutoAddHost(theToAdd);
    emit autoAddHostChanged();
  }
}

bool UNCListModel::isScanNetwork() const
{
  return scanner()->isScanNetwork();
}

void UNCListModel::setScanNetwork(bool theToScan)
{
  if (scanner()->isScanNetwork() != theToScan)
  {
    scanner()->setScanNetwork(theToScan);
    emit scanNetworkChanged();
  }
}

void UNCListModel::setHostOrder(HostOrder theOrder)
{
  if (myHostOrder != theOrder)
  {
    myHostOrder = theOrder;
    emit hostOrderChanged();
  }
}

void UNCListModel::load(const QStringList& theNames)
{
  scanner()->setUserHosts(usableNames(theNames));
}

QStringList UNCListModel::userHosts(bool theAll) const
{
  return scanner()->userHosts(theAll);
}

QStringList UNCListModel::networkHosts() const
{
  return scanner()->networkHosts();
}

QStringList UNCListModel::allHosts()
{
  return scanner()->allHosts();
}

void UNCListModel::setNetworkHosts(const QStringList& theNames)
{
  scanner()->setNetworkHosts(theNames);
}

void UNCListModel::insert(const QString& theHost)
{
  const QString aName = normalizedHostName(theHost);
  QStringList aNames = userHosts(true);
  if (aName.isEmpty() || aNames.contains(aName))
  {
    return;
  }
  const QStringList anOldNames = aNames;
  aNames.append(aName);
  scanner()->setUserHosts(aNames);
  if (!isAtNetRoot())
  {
    return;
  }
  if (isWaiting())
  {
    // The pending listing may have read the hosts before the change.
    reloadData();
    return;
  }
  // After the add-host row and the user hosts shown.
  int aRow = 1;
  while (aRow < rowCount() && anOldNames.contains(data(index(aRow), Role_FileName).toString()))
  {
    ++aRow;
  }
  insertFileProperty(hostProperty(aName), aRow);
}

void UNCListModel::remove(const QString& theHost)
{
  const QString aName = normalizedHostName(theHost);
  QStringList aNames = userHosts(true);
  if (aName.isEmpty() || !aNames.removeOne(aName))
  {
    return;
  }
  scanner()->setUserHosts(aNames);
  if (!isAtNetRoot())
  {
    return;
  }
  if (isWaiting())
  {
    reloadData();
    return;
  }
  const QString aPath = netRoot() + aName;
  for (int aRow = 1; aRow < rowCount(); ++aRow)
  {
    if (data(index(aRow), Role_FilePath).toString() == aPath)
    {
      removeFileProperty(aRow);
      return;
    }
  }
}

FileProp UNCListModel::hostProperty(const QString& theName)
{
  FileProp aProp;
  aProp.path = netRoot() + theName;
  aProp.name = theName;
  aProp.baseName = theName;
  aProp.sizeText = "0" + QCoreApplication::translate("UNCListModel", "b");
  aProp.isDir = true;
  return aProp;
}

FilePropList UNCListModel::networkRootRows()
{
  FilePropList aRows;
  FileProp anAddRow;
  anAddRow.name = QCoreApplication::translate("UNCListModel", "Add new host...");
  anAddRow.baseName = anAddRow.name;
  anAddRow.sizeText = "0 " + QCoreApplication::translate("UNCListModel", "b");
  anAddRow.isDir = true;
  aRows.append(anAddRow);
  for (const QString& aHost : allHosts())
  {
    aRows.append(hostProperty(aHost));
  }
  return aRows;
}

FolderListModel::Lister UNCListModel::makeLister() const
{
  const Lister aFolderLister = FolderListModel::makeLister();
  return [aFolderLister](const QString& thePath, const QStringList& theNameFilters,
                         const std::function<bool()>& theToStop)
  { return thePath == netRoot() ? networkRootRows() : aFolderLister(thePath, theNameFilters, theToStop); };
}

bool UNCListModel::isAtNetRoot() const
{
  return QDir::toNativeSeparators(StorageData::WithoutProtoPrefix(folder())) == netRoot();
}

void UNCListModel::initNetwork()
{
  if (myIsNetworkStarted)
  {
    return;
  }
  myIsNetworkStarted = true;
  if (scanner()->isScanNetwork())
  {
    scanner()->startScan();
  }
}

void UNCListModel::scanNetwork()
{
  scanner()->startScan();
}

void UNCListModel::reloadData()
{
  // The scan starts here, on the model's thread, rather than from the listing's.
  if (localPath(folder()) == netRoot())
  {
    initNetwork();
  }
  FolderListModel::reloadData();
}

QVariant UNCListModel::data(const QModelIndex& theIndex, int theRole) const
{
  if (theRole != Role_FileRemoveable && theRole != Role_FileInsertable)
  {
    return FolderListModel::data(theIndex, theRole);
  }
  if (!theIndex.isValid() || theIndex.row() >= rowCount())
  {
    return QVariant();
  }
  const bool isFirst = theIndex.row() == 0;
  return isAtNetRoot() && (theRole == Role_FileInsertable ? isFirst : !isFirst);
}

QHash<int, QByteArray> UNCListModel::roleNames() const
{
  QHash<int, QByteArray> aRoles = FolderListModel::roleNames();
  aRoles.insert(Role_FileRemoveable, "fileRemoveable");
  aRoles.insert(Role_FileInsertable, "fileInsertable");
  return aRoles;
}

void UNCListModel::onFolderChanged()
{
  if (!scanner()->isAutoAddHost())
  {
    return;
  }
  const QString aFolder = QDir::toNativeSeparators(StorageData::WithoutProtoPrefix(folder()));
  if (!aFolder.startsWith(netRoot()))
  {
    return;
  }
  QString aHost = aFolder.mid(2);
  const int aSeparator = aHost.indexOf(QDir::separator());
  if (aSeparator >= 0)
  {
    aHost.truncate(aSeparator);
  }
  aHost = aHost.toUpper();
  if (aHost.isEmpty())
  {
    return;
  }
  QStringList aNames = userHosts(true);
  switch (myHostOrder)
  {
    case NotChange:
      if (aNames.contains(aHost))
      {
        return;
      }
      aNames.append(aHost);
      break;
    case RecentFirst:
      aNames.removeAll(aHost);
      aNames.prepend(aHost);
      break;
    case RecentLast:
      aNames.removeAll(aHost);
      aNames.append(aHost);
      break;
  }
  scanner()->setUserHosts(aNames);
}

void UNCListModel::onScanCompleted(const QStringList& theHosts, int theNbUnavailable)
{
  if (theNbUnavailable == 0 && theHosts.isEmpty())
  {
    return;
  }
  scanner()->setNetworkHosts(theHosts);
  reloadData();
}

void UNCListModel::NetScanner::setUserHosts(const QStringList& theNames)
{
  {
    QMutexLocker aLocker(&myLock);
    myUserHosts.clear();
    for (const QString& aName : theNames)
    {
      myUserHosts.append({ aName, true });
    }
  }
  emit userHostChanged();
}

void UNCListModel::NetScanner::setNetworkHosts(const QStringList& theNames)
{
  {
    QMutexLocker aLocker(&myLock);
    myNetworkHosts = theNames;
  }
  emit networkHostChanged();
}

QStringList UNCListModel::NetScanner::userHosts(bool theAll) const
{
  QMutexLocker aLocker(&myLock);
  QStringList aNames;
  for (const HostInfo& aHost : myUserHosts)
  {
    if (theAll || aHost.IsAvailable)
    {
      aNames.append(aHost.Name);
    }
  }
  return aNames;
}

QStringList UNCListModel::NetScanner::networkHosts() const
{
  QMutexLocker aLocker(&myLock);
  return myNetworkHosts;
}

QStringList UNCListModel::NetScanner::allHosts() const
{
  QMutexLocker aLocker(&myLock);
  QStringList aNames;
  for (const HostInfo& aHost : myUserHosts)
  {
    if (aHost.IsAvailable && !aNames.contains(aHost.Name))
    {
      aNames.append(aHost.Name);
    }
  }
  for (const QString& aHost : myNetworkHosts)
  {
    if (!aNames.contains(aHost))
    {
      aNames.append(aHost);
    }
  }
  return aNames;
}

bool UNCListModel::NetScanner::startScan()
{
  if (myIsScanned.exchange(true))
  {
    return false;
  }
  start(QThread::InheritPriority);
  return true;
}

void UNCListModel::NetScanner::performScan()
{
  myIsScanned = true;
  const int aNbUnavailable = checkUserHosts();
  emit scanCompleted(findHosts(), aNbUnavailable);
}

int UNCListModel::NetScanner::checkUserHosts()
{
  // A network path may take long to answer: ask without the lock, then mark
  // the hosts that are still listed.
  const QStringList aNames = userHosts(true);
  QStringList anUnavailable;
  for (const QString& aName : aNames)
  {
    if (!QFileInfo(UNCListModel::netRoot() + aName).isDir())
    {
      anUnavailable.append(aName);
    }
  }
  QMutexLocker aLocker(&myLock);
  int aNbUnavailable = 0;
  for (HostInfo& aHost : myUserHosts)
  {
    if (aNames.contains(aHost.Name))
    {
      aHost.IsAvailable = !anUnavailable.contains(aHost.Name);
    }
    aNbUnavailable += aHost.IsAvailable ? 0 : 1;
  }
  return aNbUnavailable;
}
