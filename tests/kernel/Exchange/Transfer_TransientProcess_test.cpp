#include "Exchange_ToyNorm.hxx"

#include <Transfer_TransferDeadLoop.hxx>
#include <Transfer_TransientListBinder.hxx>
#include <Transfer_VoidBinder.hxx>

#include <gtest/gtest.h>

namespace
{
  quorvane::handle<ToyPoint> point(const char* theName, const double theX = 0.0)
  {
    quorvane::handle<ToyPoint> aPoint = new ToyPoint();
    aPoint->Name = theName;
    aPoint->X = theX;
    return aPoint;
  }

  //! A process over a model holding theEntities, with the toy read actor.
  quorvane::handle<Transfer_TransientProcess> makeProcess(const std::vector<quorvane::handle<Standard_Transient>>& theEntities,
                                                          quorvane::handle<ToyActorRead>& theActor)
  {
    quorvane::handle<ToyModel> aModel = new ToyModel();
    aModel->SetProtocol(ToyNormProtocol());
    for (const auto& anEntity : theEntities)
      aModel->AddEntity(anEntity);
    quorvane::handle<Transfer_TransientProcess> aProcess = new Transfer_TransientProcess();
    aProcess->SetModel(aModel);
    theActor = new ToyActorRead();
    aProcess->SetActor(theActor);
    return aProcess;
  }
}

TEST(Transfer_TransientProcess, TransfersEachStartOnceAndSharesTheResult)
{
  const quorvane::handle<ToyPoint> p = point("p", 1.0);
  quorvane::handle<ToyGroup> g = new ToyGroup();
  g->Name = "g";
  g->Members = { p, p };
  quorvane::handle<ToyActorRead> anActor;
  const quorvane::handle<Transfer_TransientProcess> aProcess = makeProcess({ g, p }, anActor);

  const quorvane::handle<Transfer_Binder> aBinder = aProcess->Transferring(g);
  ASSERT_FALSE(aBinder.IsNull());
  const TopoDS_Shape aCompound = TransferBRep::ShapeResult(aBinder);
  ASSERT_EQ(aCompound.ShapeType(), TopAbs_COMPOUND);
  TopoDS_Iterator anIter(aCompound);
  const TopoDS_Shape aFirst = anIter.Value();
  anIter.Next();
  // The point is translated once; both members are the same vertex.
  EXPECT_TRUE(aFirst.IsSame(anIter.Value()));
  EXPECT_EQ(anActor->NbCalls, 2);
  EXPECT_TRUE(aFirst.IsSame(TransferBRep::ShapeResult(aProcess, p)));
  EXPECT_EQ(aProcess->Find(p)->Status(), Transfer_StatusUsed);
  EXPECT_EQ(aProcess->NbMapped(), 2);
  EXPECT_GT(aProcess->MapIndex(g), 0);

  // Asking again gives the same binder without translating.
  EXPECT_EQ(aProcess->Transferring(g), aBinder);
  EXPECT_EQ(anActor->NbCalls, 2);

  // A used result cannot be bound again, only rebound.
  EXPECT_THROW(aProcess->Bind(p, new TransferBRep_ShapeBinder(TopoDS_Shape())), Transfer_TransferFailure);
  TopoDS_Vertex aVertex;
  BRep_Builder().MakeVertex(aVertex, gp_Pnt(5.0, 0.0, 0.0), 1.0e-7);
  aProcess->Rebind(p, new TransferBRep_ShapeBinder(aVertex));
  EXPECT_TRUE(TransferBRep::ShapeResult(aProcess, p).IsSame(aVertex));
}

TEST(Transfer_TransientProcess, RecordsFailsWarningsAndRaisedFailures)
{
  const quorvane::handle<ToyPoint> failed = point("fail1"), warned = point("warn1"), raising = point("boom1");
  quorvane::handle<ToyActorRead> anActor;
  const quorvane::handle<Transfer_TransientProcess> aProcess = makeProcess({ failed, warned, raising }, anActor);

  struct Row
  {
    const char* Name;
    quorvane::handle<ToyPoint> Start;
    bool HasResult;
    const char* Fail;
    const char* Warning;
  };
  const Row aRows[] = {
    { "refused", failed, false, "Point refused", nullptr },
    { "with reservations", warned, true, nullptr, "Point accepted with reservations" },
    { "raising", raising, false, "Transfer stopped by exception raising", nullptr },
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<Transfer_Binder> aBinder = aProcess->Transferring(aRow.Start);
    EXPECT_EQ(!aBinder.IsNull() && aBinder->HasResult(), aRow.HasResult);
    const quorvane::handle<Interface_Check> aCheck = aProcess->Check(aRow.Start);
    EXPECT_EQ(aCheck->NbFails(), aRow.Fail != nullptr ? 1 : 0);
    if (aRow.Fail != nullptr && aCheck->NbFails() > 0)
    {
      EXPECT_STREQ(aCheck->CFail(1), aRow.Fail);
    }
    EXPECT_EQ(aCheck->NbWarnings(), aRow.Warning != nullptr ? 1 : 0);
    if (aRow.Warning != nullptr && aCheck->NbWarnings() > 0)
    {
      EXPECT_STREQ(aCheck->CWarning(1), aRow.Warning);
    }
  }

  // The check list numbers the checks by model number; fails only on demand.
  Interface_CheckIterator aFails = aProcess->CheckList(Standard_True);
  std::vector<int> aNums;
  for (aFails.Start(); aFails.More(); aFails.Next())
    aNums.push_back(aFails.Number());
  EXPECT_EQ(aNums, (std::vector<int>{ 1, 3 }));
  Interface_CheckIterator anAll = aProcess->CheckList(Standard_False);
  EXPECT_EQ(anAll.Check(2)->NbWarnings(), 1);
  EXPECT_EQ(anAll.Check(1)->Entity(), failed);
  EXPECT_EQ(aProcess->AbnormalResult().Number(), 2);

  // Without error handle the failure reaches the caller.
  const quorvane::handle<ToyPoint> raisingAgain = point("boom2");
  aProcess->SetErrorHandle(Standard_False);
  EXPECT_THROW(aProcess->Transferring(raisingAgain), Standard_Failure);
}

TEST(Transfer_TransientProcess, ALoopEndsWithoutResultForTheInnerRequest)
{
  quorvane::handle<ToyGroup> g = new ToyGroup();
  g->Name = "self";
  const quorvane::handle<ToyPoint> p = point("p");
  g->Members = { p, g };
  quorvane::handle<ToyActorRead> anActor;
  const quorvane::handle<Transfer_TransientProcess> aProcess = makeProcess({ g, p }, anActor);

  const quorvane::handle<Transfer_Binder> aBinder = aProcess->Transferring(g);
  ASSERT_FALSE(aBinder.IsNull());
  const TopoDS_Shape aShape = TransferBRep::ShapeResult(aBinder);
  ASSERT_FALSE(aShape.IsNull());
  EXPECT_EQ(aShape.NbChildren(), 1);
  EXPECT_EQ(aBinder->StatusExec(), Transfer_StatusLoop);
  ASSERT_TRUE(aBinder->Check()->HasFailed());
  EXPECT_STREQ(aBinder->Check()->CFail(1), "Transfer in dead Loop");
  // Handles in a cycle free nothing by themselves.
  g->Members.clear();
}

TEST(Transfer_TransientProcess, StartsWithoutResultLeaveNoEntry)
{
  const quorvane::handle<ToyUnknown> anUnknown = new ToyUnknown();
  quorvane::handle<ToyGroup> anEmpty = new ToyGroup();
  quorvane::handle<ToyActorRead> anActor;
  const quorvane::handle<Transfer_TransientProcess> aProcess = makeProcess({ anUnknown, anEmpty }, anActor);
  EXPECT_FALSE(aProcess->Recognize(anUnknown));
  EXPECT_TRUE(aProcess->Transferring(anUnknown).IsNull());
  EXPECT_TRUE(aProcess->Transferring(anEmpty).IsNull());
  EXPECT_EQ(aProcess->NbMapped(), 0);
  EXPECT_TRUE(aProcess->Transferring(nullptr).IsNull());
}

TEST(Transfer_TransientProcess, RootsResultsAndTypedResults)
{
  const quorvane::handle<ToyPoint> a = point("a"), b = point("b");
  quorvane::handle<ToyActorRead> anActor;
  const quorvane::handle<Transfer_TransientProcess> aProcess = makeProcess({ a, b }, anActor);
  aProcess->Transferring(a);
  aProcess->SetRoot(a);
  aProcess->Transferring(b);
  EXPECT_EQ(aProcess->NbRoots(), 1);
  EXPECT_EQ(aProcess->Root(1), a);
  EXPECT_EQ(aProcess->RootIndex(b), 0);
  EXPECT_EQ(TransferBRep::Shapes(aProcess, Standard_True)->Length(), 1);
  EXPECT_EQ(TransferBRep::Shapes(aProcess, Standard_False)->Length(), 2);

  Transfer_IteratorOfProcessForTransient aRoots = aProcess->RootResult(Standard_True);
  aRoots.Start();
  ASSERT_TRUE(aRoots.More());
  EXPECT_EQ(aRoots.Starting(), a);
  EXPECT_EQ(aRoots.ResultType(), QRV_TYPE(TopoDS_TShape));

  // Transient results, one or several per start.
  const quorvane::handle<Standard_Transient> aKey = new TCollection_HAsciiString("key");
  const quorvane::handle<TCollection_HAsciiString> aValue = new TCollection_HAsciiString("value");
  aProcess->BindTransient(aKey, aValue);
  EXPECT_EQ(aProcess->FindTransient(aKey), aValue);
  quorvane::handle<Standard_Transient> aFound;
  EXPECT_TRUE(aProcess->FindTypedTransient(aKey, QRV_TYPE(TCollection_HAsciiString), aFound));
  EXPECT_FALSE(aProcess->FindTypedTransient(aKey, QRV_TYPE(ToyPoint), aFound));
  const quorvane::handle<Standard_Transient> aListKey = new TCollection_HAsciiString("list");
  aProcess->AddMultiple(aListKey, aValue);
  aProcess->AddMultiple(aListKey, aKey);
  const quorvane::handle<Transfer_TransientListBinder> aList =
    quorvane::handle<Transfer_TransientListBinder>::DownCast(aProcess->Find(aListKey));
  ASSERT_FALSE(aList.IsNull());
  EXPECT_EQ(aList->NbTransients(), 2);
  EXPECT_TRUE(aList->IsMultiple());

  // A fail recorded before the transfer is kept by the result.
  const quorvane::handle<ToyPoint> c = point("c");
  aProcess->AddWarning(c, "noted before");
  const quorvane::handle<Transfer_Binder> aBinder = aProcess->Transferring(c);
  ASSERT_FALSE(aBinder.IsNull());
  EXPECT_TRUE(aBinder->HasResult());
  EXPECT_EQ(aBinder->Check()->NbWarnings(), 1);
}

TEST(Transfer_Binder, ChainsResultsWithoutCycles)
{
  quorvane::handle<Transfer_SimpleBinderOfTransient> a = new Transfer_SimpleBinderOfTransient();
  quorvane::handle<Transfer_SimpleBinderOfTransient> b = new Transfer_SimpleBinderOfTransient();
  quorvane::handle<Transfer_VoidBinder> c = new Transfer_VoidBinder();
  a->SetResult(new TCollection_HAsciiString("a"));
  EXPECT_FALSE(a->IsMultiple());
  a->AddResult(b);
  a->AddResult(c);
  a->AddResult(b);
  a->AddResult(a);
  EXPECT_EQ(a->NextResult(), b);
  EXPECT_EQ(b->NextResult(), c);
  EXPECT_TRUE(c->NextResult().IsNull());
  EXPECT_FALSE(a->IsMultiple());
  b->SetResult(new ToyPoint());
  EXPECT_TRUE(a->IsMultiple());
  // Chaining back to the head cuts it out of the new follower's chain.
  c->AddResult(a);
  EXPECT_TRUE(b->NextResult().IsNull());
  EXPECT_TRUE(a->NextResult() == b);
  EXPECT_TRUE(c->NextResult() == a);

  quorvane::handle<Standard_Transient> aResult;
  EXPECT_TRUE(Transfer_SimpleBinderOfTransient::GetTypedResult(c, QRV_TYPE(ToyPoint), aResult));
  EXPECT_EQ(aResult, b->Result());
  EXPECT_FALSE(Transfer_SimpleBinderOfTransient::GetTypedResult(b, QRV_TYPE(TCollection_HAsciiString), aResult));
}
