#include <VelkContextBackgroundThread.h>

#include <MeshSensitive.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <TCollection_ExtendedString.hxx>
#include <Standard_Failure.hxx>
#include <TCollection_AsciiString.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <functional>
#include <thread>
#include <vector>

namespace
{
  //! A set whose tree build is counted, may wait on a gate and may fail.
  class BuildProbe : public Select3D_SensitiveEntity
  {
  public:
    enum FailKind { Fail_None, Fail_Kernel, Fail_Other };

    explicit BuildProbe(FailKind theFail = Fail_None) : Select3D_SensitiveEntity(nullptr), myFail(theFail) {}

    void BVH() override
    {
      IsOnBuilder = VelkContextBackgroundThread::IsBuilderThread();
      while (Gate != nullptr && !Gate->load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      ++NbBuilds;
      if (myFail == Fail_Kernel)
        throw Standard_Failure("tree too deep");
      if (myFail == Fail_Other)
        throw 42;
    }
    Standard_Boolean Matches(SelectBasics_SelectingVolumeManager&, SelectBasics_PickResult&) override { return Standard_False; }
    Standard_Integer NbSubElements() const override { return 0; }
    Select3D_BndBox3d BoundingBox() override { return Select3D_BndBox3d(); }
    gp_Pnt CenterOfGeometry() const override { return gp_Pnt(); }

    std::atomic<int> NbBuilds{0};
    std::atomic<bool> IsOnBuilder{false};
    const std::atomic<bool>* Gate = nullptr;

  private:
    FailKind myFail;
  };

  class CollectPrinter : public Message_Printer
  {
  public:
    using Message_Printer::Send;
    void Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
              const Standard_Boolean) const override
    {
      std::lock_guard<std::mutex> aLock(myMutex);
      Texts.push_back(std::make_pair(std::string(TCollection_AsciiString(theString).ToCString()), theGravity));
    }
    mutable std::vector<std::pair<std::string, Message_Gravity>> Texts;
    mutable std::mutex myMutex;
  };

  //! A mesh set that notes the order in which trees are built.
  class OrderProbe : public MeshSensitive
  {
  public:
    OrderProbe(int theId, std::vector<int>& theOrder, std::mutex& theMutex)
    : MeshSensitive(quorvane::handle<SelectMgr_EntityOwner>(), makeMesh(), TopLoc_Location()),
      myId(theId), myOrder(theOrder), myMutex(theMutex)
    {
    }

    void BVH() override
    {
      {
        std::lock_guard<std::mutex> aLock(myMutex);
        myOrder.push_back(myId);
      }
      MeshSensitive::BVH();
    }

  private:
    static quorvane::handle<MeshData_Data> makeMesh()
    {
      quorvane::handle<MeshData_Data> aMesh = new MeshData_Data();
      for (int aNode = 0; aNode < 40; ++aNode)
        aMesh->myPositions.Append(NCollection_Vec3<float>(float(aNode / 2), float(aNode % 2), 0.0f));
      for (int aTri = 0; aTri + 2 < 40; ++aTri)
        aMesh->myElements.Append(NCollection_Vec4<int>(aTri, aTri + 1, aTri + 2, -1));
      return aMesh;
    }

    int myId;
    std::vector<int>& myOrder;
    std::mutex& myMutex;
  };

  void waitFor(const std::function<bool()>& theCondition)
  {
    for (int aWait = 0; aWait < 4000 && !theCondition(); ++aWait)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
} // namespace

TEST(VelkContextBackgroundThread, BuildsInOrderOnItsOwnThreadAndSurvivesFailures)
{
  quorvane::handle<CollectPrinter> aPrinter = new CollectPrinter();
  Message::DefaultMessenger()->AddPrinter(aPrinter);
  {
    VelkContextBackgroundThread aWorker;
    EXPECT_FALSE(VelkContextBackgroundThread::IsBuilderThread());
    quorvane::handle<BuildProbe> aKernelFail = new BuildProbe(BuildProbe::Fail_Kernel);
    quorvane::handle<BuildProbe> anOtherFail = new BuildProbe(BuildProbe::Fail_Other);
    quorvane::handle<BuildProbe> aGood = new BuildProbe();
    aWorker.AddTask(aKernelFail);
    aWorker.AddTask(anOtherFail);
    aWorker.AddTask(aGood);
    waitFor([&]() { return aGood->NbBuilds.load() == 1; });
    EXPECT_EQ(1, aKernelFail->NbBuilds.load());
    EXPECT_EQ(1, anOtherFail->NbBuilds.load());
    EXPECT_EQ(1, aGood->NbBuilds.load());
    EXPECT_TRUE(aGood->IsOnBuilder.load());
    // the queue released its references after the builds
    waitFor([&]() { return aGood->GetRefCount() == 1; });
    EXPECT_EQ(1, aGood->GetRefCount());
  }
  Message::DefaultMessenger()->RemovePrinter(aPrinter);
  ASSERT_EQ(2u, aPrinter->Texts.size());
  EXPECT_EQ("Error while computing BVH: tree too deep", aPrinter->Texts[0].first);
  EXPECT_EQ("Error while computing BVH", aPrinter->Texts[1].first);
  EXPECT_EQ(Message_Fail, aPrinter->Texts[0].second);
  EXPECT_EQ(Message_Fail, aPrinter->Texts[1].second);
}

TEST(VelkContextBackgroundThread, ClearDropsQueuedSetsAndLetsTheRunningOneFinish)
{
  std::atomic<bool> aGate(false);
  VelkContextBackgroundThread aWorker;
  quorvane::handle<BuildProbe> aRunning = new BuildProbe();
  aRunning->Gate = &aGate;
  quorvane::handle<BuildProbe> aQueued = new BuildProbe();
  aWorker.AddTask(aRunning);
  waitFor([&]() { return aRunning->IsOnBuilder.load(); });
  aWorker.AddTask(aQueued);
  aWorker.Clear(false);
  EXPECT_EQ(1, aQueued->GetRefCount()) << "the queue let go of the dropped set";
  aGate = true;
  aWorker.Clear(true); // returns once the running build is over
  EXPECT_EQ(1, aRunning->NbBuilds.load());
  EXPECT_EQ(0, aQueued->NbBuilds.load());
  // idle already: waiting again returns too
  aWorker.Clear(true);
}

// Sets whose meshes are about to be replaced leave the queue, a running
// build of one is waited for, and every other set is still built in order.
TEST(VelkContextBackgroundThread, WithdrawTakesOutOnlyTheChosenSetsAndWaitsForTheirRunningBuild)
{
  std::atomic<bool> aGate(false);
  VelkContextBackgroundThread aWorker;
  quorvane::handle<BuildProbe> aRunning = new BuildProbe();
  aRunning->Gate = &aGate;
  std::vector<quorvane::handle<BuildProbe>> aQueued;
  for (int anIter = 0; anIter < 4; ++anIter)
    aQueued.push_back(new BuildProbe());
  aWorker.AddTask(aRunning);
  waitFor([&]() { return aRunning->IsOnBuilder.load(); });
  for (const quorvane::handle<BuildProbe>& aSet : aQueued)
    aWorker.AddTask(aSet);

  // a running build that is not chosen is not waited for
  aWorker.Withdraw([&](const Select3D_SensitiveEntity& theSet) { return &theSet == aQueued[1].get(); });
  EXPECT_EQ(0, aRunning->NbBuilds.load());
  EXPECT_EQ(1, aQueued[1]->GetRefCount()) << "the queue let go of the withdrawn set";

  std::thread anOpener([&]() {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    aGate = true;
  });
  aWorker.Withdraw([&](const Select3D_SensitiveEntity& theSet) {
    return &theSet == aRunning.get() || &theSet == aQueued[3].get();
  });
  EXPECT_EQ(1, aRunning->NbBuilds.load()) << "returned before the running build of a chosen set ended";
  anOpener.join();

  waitFor([&]() { return aQueued[2]->NbBuilds.load() == 1; });
  aWorker.Clear(true);
  EXPECT_EQ(1, aQueued[0]->NbBuilds.load());
  EXPECT_EQ(0, aQueued[1]->NbBuilds.load());
  EXPECT_EQ(1, aQueued[2]->NbBuilds.load());
  EXPECT_EQ(0, aQueued[3]->NbBuilds.load());
}

TEST(VelkContextBackgroundThread, BuildsMeshTreesInQueueOrderAndClearsTheirMarks)
{
  std::vector<int> anOrder;
  std::mutex aMutex;
  VelkContextBackgroundThread aWorker;
  std::vector<quorvane::handle<OrderProbe>> aSets;
  for (int anId = 0; anId < 3; ++anId)
  {
    aSets.push_back(new OrderProbe(anId, anOrder, aMutex));
    aSets.back()->myIsBvhPending = true;
  }
  // a pending tree is left to the worker: elsewhere the call does nothing
  aSets[0]->BVH();
  EXPECT_TRUE(aSets[0]->GetBVHTree().IsNull());
  {
    std::lock_guard<std::mutex> aLock(aMutex);
    anOrder.clear();
  }

  for (const quorvane::handle<OrderProbe>& aSet : aSets)
    aWorker.AddTask(aSet);
  waitFor([&]() { return !aSets[2]->myIsBvhPending.load(); });
  {
    std::lock_guard<std::mutex> aLock(aMutex);
    EXPECT_EQ(anOrder, std::vector<int>({0, 1, 2}));
  }
  for (const quorvane::handle<OrderProbe>& aSet : aSets)
  {
    EXPECT_FALSE(aSet->myIsBvhPending.load());
    ASSERT_FALSE(aSet->GetBVHTree().IsNull());
    EXPECT_GT(aSet->GetBVHTree()->Length(), 0);
  }
}

TEST(VelkContextBackgroundThread, DestructionStopsTheWorkerAndDropsTheQueue)
{
  // waiting for work from the start
  {
    VelkContextBackgroundThread aWorker;
  }
  // waiting again after work
  {
    VelkContextBackgroundThread aWorker;
    quorvane::handle<BuildProbe> aDone = new BuildProbe();
    aWorker.AddTask(aDone);
    waitFor([&]() { return aDone->NbBuilds.load() == 1; });
  }

  // building: the running build ends first, the queued set is never built
  std::atomic<bool> aGate(false);
  quorvane::handle<BuildProbe> aRunning = new BuildProbe();
  aRunning->Gate = &aGate;
  quorvane::handle<BuildProbe> aQueued = new BuildProbe();
  {
    VelkContextBackgroundThread aWorker;
    aWorker.AddTask(aRunning);
    waitFor([&]() { return aRunning->IsOnBuilder.load(); });
    aWorker.AddTask(aQueued);
    std::thread anOpener([&]() {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      aGate = true;
    });
    anOpener.detach();
  }
  EXPECT_EQ(1, aRunning->NbBuilds.load());
  EXPECT_EQ(0, aQueued->NbBuilds.load());
  EXPECT_EQ(1, aRunning->GetRefCount());
  EXPECT_EQ(1, aQueued->GetRefCount());
}
