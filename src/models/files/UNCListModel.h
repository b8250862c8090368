#ifndef UNCListModel_HeaderFile
#define UNCListModel_HeaderFile

#include "FolderListModel.h"

#include <QMutex>

//! Network locations for the file panel. At the network root (two
//! backslashes) it lists an add-host row and one row per host: the hosts
//! the user added and those a scan reported; any other folder is listed as
//! FolderListModel lists it.
//!
//! The host lists live in one NetScanner for the whole process, shared by
//! every model, under a lock of their own that every reader and writer
//! takes on every thread; signals are emitted after it is released.
class UNCListModel : public FolderListModel
{
  Q_OBJECT
  Q_PROPERTY(bool autoAddHost READ isAutoAddHost WRITE setAutoAddHost NOTIFY autoAddHostChanged)
  Q_PROPERTY(bool scanNetwork READ isScanNetwork WRITE setScanNetwork NOTIFY scanNetworkChanged)
  Q_PROPERTY(HostOrder hostOrder READ hostOrder WRITE setHostOrder NOTIFY hostOrderChanged)
  Q_PROPERTY(QStringList userHosts READ userHostNames WRITE load NOTIFY userHostChanged)
public:
  enum HostOrder : int
  {
    NotChange = 0,
    RecentFirst,
    RecentLast
  };
  Q_ENUM(HostOrder)

  enum Role
  {
    Role_FileRemoveable = Qt::UserRole + 8,
    Role_FileInsertable
  };

  class NetScanner;

  explicit UNCListModel(QObject* theParent = nullptr);

  //! The process's one scanner with the shared host lists.
  static NetScanner* scanner();

  //! Two backslashes: the start of a network path.
  static QString netRoot();

  //! A typed host: without scheme, with the platform's separators and
  //! without the leading network root.
  static QString normalizedHostName(const QString& theHost);

  bool isAutoAddHost() const;
  void setAutoAddHost(bool theToAdd);
  bool isScanNetwork() const;
  void setScanNetwork(bool theToScan);
  HostOrder hostOrder() const { return myHostOrder; }
  void setHostOrder(HostOrder theOrder);

  //! Replaces the user hosts; empty names and repeats are dropped.
  Q_INVOKABLE void load(const QStringList& theNames);
  Q_INVOKABLE QStringList save() const { return userHostNames(); }
  Q_INVOKABLE void insert(const QString& theHost);
  Q_INVOKABLE void remove(const QString& theHost);

  QStringList userHostNames() const { return userHosts(true); }
  QStringList userHosts(bool theAll) const;
  QStringList networkHosts() const;
  //! The available user hosts, then the network hosts, each name once.
  static QStringList allHosts();
  static FileProp hostProperty(const QString& theName);
  //! The add-host row and one row per host of allHosts().
  static FilePropList networkRootRows();

  //! Starts the scan once per process when this model's first network
  //! listing asks for it.
  void initNetwork();
  //! Starts the scan when none has run.
  void scanNetwork();
  void setNetworkHosts(const QStringList& theNames);

  QVariant data(const QModelIndex& theIndex, int theRole = Qt::DisplayRole) const override;
  QHash<int, QByteArray> roleNames() const override;
  void reloadData() override;

signals:
  void userHostChanged();
  void networkHostChanged();
  void hostOrderChanged();
  void autoAddHostChanged();
  void scanNetworkChanged();

public slots:
  void onFolderChanged();
  void onScanCompleted(const QStringList& theHosts, int theNbUnavailable);

protected:
  Lister makeLister() const override;

private:
  //! Whether the folder is the network root.
  bool isAtNetRoot() const;
  //! Whether the rows show the network root as listed (no listing pending).
  bool showsNetRoot() const { return isAtNetRoot() && !isWaiting(); }

private:
  bool myIsNetworkStarted;
  HostOrder myHostOrder;
};

//! The shared host lists of every network listing, and the thread that can
//! check once per process whether the user's hosts are reachable.
class UNCListModel::NetScanner : public QThread
{
  Q_OBJECT
public:
  struct HostInfo
  {
    QString Name;
    bool IsAvailable = true;
  };

  NetScanner() {}

  //! Every host marked available; userHostChanged follows.
  void setUserHosts(const QStringList& theNames);
  //! networkHostChanged follows.
  void setNetworkHosts(const QStringList& theNames);
  QStringList userHosts(bool theAll) const;
  QStringList networkHosts() const;
  QStringList allHosts() const;

  bool isScanned() const { return myIsScanned.load(); }
  bool isAutoAddHost() const { return myIsAutoAddHost.load(); }
  void setAutoAddHost(bool theToAdd) { myIsAutoAddHost = theToAdd; }
  bool isScanNetwork() const { return myIsScanNetwork.load(); }
  void setScanNetwork(bool theToScan) { myIsScanNetwork = theToScan; }

  //! Starts the thread unless a scan was started before; false then.
  bool startScan();
  void performScan();
  //! Marks each user host available when its network path is a directory;
  //! the number of unavailable ones.
  int checkUserHosts();
  //! The hosts found on the network: no network facility is used, none.
  QStringList findHosts() const { return QStringList(); }

signals:
  void scanCompleted(const QStringList& theHosts, int theNbUnavailable);
  void userHostChanged();
  void networkHostChanged();

protected:
  void run() override { performScan(); }

private:
  mutable QMutex myLock;
  QList<HostInfo> myUserHosts;
  QStringList myNetworkHosts;
  std::atomic<bool> myIsScanned{ false };
  std::atomic<bool> myIsAutoAddHost{ false };
  std::atomic<bool> myIsScanNetwork{ false };
};

#endif
