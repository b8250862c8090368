#include "ModelsTestTools.h"

#include <PersistentSettings.h>
#include <UNCListModel.h>

#include <QSettings>

using namespace ModelsTest;

namespace
{
  const int THE_REMOVEABLE = UNCListModel::Role_FileRemoveable;
  const int THE_INSERTABLE = UNCListModel::Role_FileInsertable;

  //! A network listing checked by Qt's tester; the shared hosts start empty.
  struct NetListing
  {
    UNCListModel Model;
    std::unique_ptr<QAbstractItemModelTester> Tester;
    NetListing() : Tester(attachTester(&Model))
    {
      Model.load(QStringList());
      Model.setShowDotAndDotDot(false);
    }

    bool list(const QString& theFolder)
    {
      Model.setFolder(theFolder);
      return waitFor([this]() { return !Model.isWaiting(); });
    }
    bool listRoot() { return list(UNCListModel::netRoot()); }
    QStringList names() const
    {
      QStringList aNames;
      for (int aRow = 0; aRow < Model.count(); ++aRow)
      {
        aNames.append(Model.get(aRow, "fileName").toString());
      }
      return aNames;
    }
  };
}

TEST(UNCListModelTest, AddHostRowAndHostRows)
{
  ensureApp();
  NetListing aListing;
  ASSERT_TRUE(aListing.listRoot());
  ASSERT_EQ(aListing.Model.count(), 1);
  const QModelIndex anAdd = aListing.Model.index(0);
  EXPECT_EQ(aListing.Model.get(0, "fileName").toString(), "Add new host...");
  EXPECT_TRUE(aListing.Model.data(anAdd, THE_INSERTABLE).toBool());
  EXPECT_FALSE(aListing.Model.data(anAdd, THE_REMOVEABLE).toBool());
  EXPECT_TRUE(aListing.Model.get(0, "fileIsDir").toBool());
  EXPECT_EQ(aListing.Model.get(0, "filePath").toString(), "");
  EXPECT_EQ(aListing.Model.get(0, "fileSize").toString(), "0 b");

  aListing.Model.load({ "alpha", "beta" });
  aListing.Model.refresh();
  QCoreApplication::processEvents();
  ASSERT_TRUE(waitFor([&aListing]() { return !aListing.Model.isWaiting(); }));
  EXPECT_EQ(aListing.names(), QStringList({ "Add new host...", "alpha", "beta" }));
  EXPECT_EQ(aListing.Model.get(2, "filePath").toString(), "\\\\beta");
  EXPECT_EQ(aListing.Model.get(2, "fileSize").toString(), "0b");
  EXPECT_TRUE(aListing.Model.data(aListing.Model.index(2), THE_REMOVEABLE).toBool());
  EXPECT_FALSE(aListing.Model.data(aListing.Model.index(2), THE_INSERTABLE).toBool());
  EXPECT_FALSE(aListing.Model.data(aListing.Model.index(3), THE_REMOVEABLE).isValid());
  EXPECT_FALSE(aListing.Model.get(0, "bogus").isValid());
  EXPECT_EQ(aListing.Model.roleNames().value(THE_INSERTABLE), "fileInsertable");

  // The name filters and flags play no part at the network root.
  aListing.Model.setNameFilters(QStringList());
  ASSERT_TRUE(waitFor([&aListing]() { return !aListing.Model.isWaiting(); }));
  EXPECT_EQ(aListing.Model.count(), 3);
}

TEST(UNCListModelTest, InsertAndRemoveHosts)
{
  ensureApp();
  NetListing aListing;
  aListing.Model.load({ "one", "two", "three" });
  aListing.Model.setNetworkHosts({ "netbox" });
  ASSERT_TRUE(aListing.listRoot());
  EXPECT_EQ(aListing.names(), QStringList({ "Add new host...", "one", "two", "three", "netbox" }));

  QSignalSpy aHostSpy(&aListing.Model, &UNCListModel::userHostChanged);
  QSignalSpy aResetSpy(&aListing.Model, &QAbstractItemModel::modelReset);
  aListing.Model.insert("\\\\four");
  EXPECT_EQ(aHostSpy.count(), 1);
  EXPECT_EQ(aListing.names(), QStringList({ "Add new host...", "one", "two", "three", "four", "netbox" }));
  aListing.Model.insert("four");
  aListing.Model.insert("file://\\\\four");
  aListing.Model.insert("");
  aListing.Model.insert("\\\\");
  EXPECT_EQ(aHostSpy.count(), 1);
  EXPECT_EQ(aListing.Model.save(), QStringList({ "one", "two", "three", "four" }));

  aListing.Model.remove("two");
  EXPECT_EQ(aHostSpy.count(), 2);
  EXPECT_EQ(aListing.names(), QStringList({ "Add new host...", "one", "three", "four", "netbox" }));
  EXPECT_EQ(aListing.Model.save(), QStringList({ "one", "three", "four" }));
  for (const char* aName : { "never", "netbox", "", "Add new host..." })
  {
    aListing.Model.remove(aName);
  }
  EXPECT_EQ(aHostSpy.count(), 2);
  EXPECT_EQ(aListing.Model.count(), 5);
  // Row edits only: no reset.
  EXPECT_EQ(aResetSpy.count(), 0);

  // Names are compared with their case.
  aListing.Model.insert("ONE");
  EXPECT_EQ(aListing.Model.save(), QStringList({ "one", "three", "four", "ONE" }));

  // Away from the network root no row changes.
  QTemporaryDir aDir;
  touch(aDir.path() + "/x.stp");
  ASSERT_TRUE(aListing.list(aDir.path()));
  aListing.Model.insert("five");
  aListing.Model.remove("one");
  EXPECT_EQ(aListing.names(), QStringList("x.stp"));
  EXPECT_FALSE(aListing.Model.data(aListing.Model.index(0), THE_INSERTABLE).toBool());
  EXPECT_FALSE(aListing.Model.data(aListing.Model.index(0), THE_REMOVEABLE).toBool());
  EXPECT_EQ(aListing.Model.save(), QStringList({ "three", "four", "ONE", "five" }));
}

TEST(UNCListModelTest, HostsAreSharedByEveryModel)
{
  ensureApp();
  NetListing aFirst;
  NetListing aSecond;
  QSignalSpy aSecondSpy(&aSecond.Model, &UNCListModel::userHostChanged);
  aFirst.Model.insert("shared");
  EXPECT_EQ(aSecondSpy.count(), 1);
  EXPECT_EQ(aSecond.Model.userHosts(true), QStringList("shared"));

  // A handler may call back into the model: nothing is locked while signals run.
  int aNbCalls = 0;
  QObject::connect(&aSecond.Model, &UNCListModel::userHostChanged, [&aSecond, &aNbCalls]()
                   {
                     if (++aNbCalls == 1)
                     {
                       aSecond.Model.insert("echo");
                     }
                     aSecond.Model.save();
                   });
  aFirst.Model.load({ "a" });
  EXPECT_EQ(aFirst.Model.save(), QStringList({ "a", "echo" }));

  // A model destroyed leaves the hosts to the others.
  auto aThird = std::make_unique<UNCListModel>();
  auto aTester = attachTester(aThird.get());
  aTester.reset();
  aThird.reset();
  aFirst.Model.insert("after");
  EXPECT_EQ(aSecond.Model.save(), QStringList({ "a", "echo", "after" }));
}

TEST(UNCListModelTest, LoadIgnoresWhatItCannotUse)
{
  ensureApp();
  NetListing aListing;
  aListing.Model.load({ "", "host", "\\\\host", "file://\\\\other", "\\\\", "host" });
  EXPECT_EQ(aListing.Model.save(), QStringList({ "host", "other" }));
  aListing.Model.setProperty("userHosts", QStringList({ "x", "" }));
  EXPECT_EQ(aListing.Model.property("userHosts").toStringList(), QStringList("x"));

  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, aDir.path());
  touch(aDir.filePath("Quorvane/zelmodels_network.ini"), "[network]\nsize=2000000000\n1\\network=srv\n3\\network=\n");
  PersistentSettings aSettings("Quorvane", "zelmodels_network");
  aListing.Model.load(aSettings.getArray(PersistentSettings::Storage_Local, "network"));
  EXPECT_EQ(aListing.Model.save(), QStringList("srv"));
}

TEST(UNCListModelTest, HostsOfVisitedFoldersAddedAutomatically)
{
  ensureApp();
  const QString aShare = UNCListModel::netRoot() + "hosta" + QDir::separator() + "share";
  const struct
  {
    const char* Name;
    UNCListModel::HostOrder Order;
    QStringList Before;
    QStringList After;
  } aCases[] = {
    { "appended once", UNCListModel::NotChange, { "x" }, { "x", "HOSTA" } },
    { "kept in place", UNCListModel::NotChange, { "HOSTA", "x" }, { "HOSTA", "x" } },
    { "recent first", UNCListModel::RecentFirst, { "x", "HOSTA" }, { "HOSTA", "x" } },
    { "recent last", UNCListModel::RecentLast, { "HOSTA", "x" }, { "x", "HOSTA" } },
    { "case kept apart", UNCListModel::NotChange, { "hosta" }, { "hosta", "HOSTA" } },
  };
  for (const auto& aCase : aCases)
  {
    NetListing aListing;
    QSignalSpy anOrderSpy(&aListing.Model, &UNCListModel::hostOrderChanged);
    QSignalSpy anAutoSpy(&aListing.Model, &UNCListModel::autoAddHostChanged);
    aListing.Model.setAutoAddHost(true);
    aListing.Model.setAutoAddHost(true);
    aListing.Model.setHostOrder(aCase.Order);
    aListing.Model.load(aCase.Before);
    aListing.Model.setFolder(aShare);
    aListing.Model.setFolder("");
    aListing.Model.setFolder("file://" + aShare);
    EXPECT_EQ(aListing.Model.save(), aCase.After) << aCase.Name;
    EXPECT_EQ(anAutoSpy.count(), 1) << aCase.Name;
    EXPECT_EQ(anOrderSpy.count(), aCase.Order == UNCListModel::NotChange ? 0 : 1) << aCase.Name;
    aListing.Model.setAutoAddHost(false);
  }
  NetListing aListing;
  aListing.Model.setFolder(aShare);
  EXPECT_TRUE(aListing.Model.save().isEmpty());
}

// The scan runs once per process: this test holds every case that needs it.
TEST(UNCListModelTest, OneScanPerProcessLeavesUnreachableHostsOut)
{
  ensureApp();
  ASSERT_FALSE(UNCListModel::scanner()->isScanned());
  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  const QString aCurrent = QDir::currentPath();
  QDir::setCurrent(aDir.path());
  // A host is reachable when the network root and its name make a folder.
  QDir().mkpath(UNCListModel::netRoot() + "near");

  NetListing aFirst;
  NetListing aSecond;
  aFirst.Model.load({ "near", "far" });
  ASSERT_TRUE(aFirst.listRoot());
  QSignalSpy aScanSpy(&aFirst.Model, &UNCListModel::scanNetworkChanged);
  aFirst.Model.setScanNetwork(true);
  EXPECT_EQ(aScanSpy.count(), 1);
  aFirst.Model.refresh();
  QCoreApplication::processEvents();
  ASSERT_TRUE(waitFor([&aFirst]() { return !aFirst.Model.isWaiting(); }));
  // Switched on after this model's first listing: no scan.
  EXPECT_FALSE(UNCListModel::scanner()->isScanned());

  QSignalSpy aNetSpy(&aSecond.Model, &UNCListModel::networkHostChanged);
  ASSERT_TRUE(aSecond.listRoot());
  EXPECT_TRUE(UNCListModel::scanner()->isScanned());
  ASSERT_TRUE(waitFor([&aNetSpy]() { return aNetSpy.count() > 0; }));
  ASSERT_TRUE(waitFor([&aSecond]() { return !aSecond.Model.isWaiting(); }));
  ASSERT_TRUE(waitFor([&aFirst]() { return !aFirst.Model.isWaiting(); }));
  EXPECT_EQ(aSecond.names(), QStringList({ "Add new host...", "near" }));
  EXPECT_EQ(aFirst.names(), QStringList({ "Add new host...", "near" }));
  EXPECT_EQ(aSecond.Model.save(), QStringList({ "near", "far" }));
  EXPECT_EQ(aSecond.Model.userHosts(false), QStringList("near"));
  EXPECT_FALSE(UNCListModel::scanner()->startScan());
  QDir::setCurrent(aCurrent);
}
