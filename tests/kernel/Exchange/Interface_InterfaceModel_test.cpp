#include "Exchange_ToyNorm.hxx"

#include <Interface_CheckTool.hxx>
#include <Interface_Graph.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace
{
  quorvane::handle<ToyPoint> point(const char* theName, const double theZ = 0.0)
  {
    quorvane::handle<ToyPoint> aPoint = new ToyPoint();
    aPoint->Name = theName;
    aPoint->Z = theZ;
    return aPoint;
  }

  quorvane::handle<ToyGroup> group(const char* theName, std::vector<quorvane::handle<ToyEntity>> theMembers)
  {
    quorvane::handle<ToyGroup> aGroup = new ToyGroup();
    aGroup->Name = theName;
    aGroup->Members = std::move(theMembers);
    return aGroup;
  }

  std::string labels(const quorvane::handle<Interface_InterfaceModel>& theModel)
  {
    std::string aText;
    for (int i = 1; i <= theModel->NbEntities(); ++i)
      aText += std::string(i > 1 ? " " : "") + theModel->StringLabel(theModel->Value(i))->ToCString();
    return aText;
  }
}

TEST(Interface_InterfaceModel, NumbersEntitiesOnceInOrder)
{
  quorvane::handle<ToyModel> aModel = new ToyModel();
  const quorvane::handle<ToyPoint> a = point("a"), b = point("b");
  aModel->AddEntity(a);
  aModel->AddEntity(b);
  aModel->AddEntity(a);
  aModel->AddEntity(nullptr);
  EXPECT_EQ(aModel->NbEntities(), 2);
  EXPECT_EQ(aModel->Number(b), 2);
  EXPECT_EQ(aModel->Number(point("c")), 0);
  EXPECT_EQ(aModel->Number(nullptr), 0);
  EXPECT_EQ(aModel->Value(1), a);
  EXPECT_THROW(aModel->Value(0), Standard_OutOfRange);
  EXPECT_THROW(aModel->Value(3), Standard_OutOfRange);
  EXPECT_STREQ(aModel->TypeName(a), "ToyPoint");
  EXPECT_STREQ(Interface_InterfaceModel::ClassName("StepBasic_Product"), "Product");
  EXPECT_STREQ(Interface_InterfaceModel::ClassName("NoPackage"), "NoPackage");

  aModel->ReplaceEntity(2, point("c"));
  EXPECT_EQ(labels(aModel), "a c");
  EXPECT_THROW(aModel->ReplaceEntity(1, aModel->Value(2)), Standard_OutOfRange);
}

namespace
{
  // Large enough to come from its own mapping, far from the small objects'
  // heap: the numbering must not rely on every entity sharing one region.
  struct FarEntity : public Standard_Transient
  {
    char Pad[1 << 18] = {};
  };
}

// Random additions (new entities, entities added again through the model's
// own handle or another one, entities made long before), replacements,
// reorderings and look-ups of a large model, checked against a plain list.
TEST(Interface_InterfaceModel, NumbersManyEntitiesAsAListWould)
{
  quorvane::handle<ToyModel> aModel = new ToyModel();
  // Plain pointers: most entities are held by the model alone, as a
  // translator's are.
  std::vector<Standard_Transient*> aList;
  std::vector<quorvane::handle<Standard_Transient>> anOutside; // made, held here, maybe added later
  std::mt19937 aRandom(22);
  const auto numberIn = [&aList](const quorvane::handle<Standard_Transient>& theEntity) {
    for (size_t i = 0; i < aList.size(); ++i)
      if (aList[i] == theEntity.get())
        return static_cast<int>(i + 1);
    return 0;
  };
  const auto pick = [&aRandom](const size_t theSize) { return static_cast<int>(aRandom() % theSize); };
  for (int aStep = 0; aStep < 30000; ++aStep)
  {
    const int anOp = pick(100);
    if (anOp < 55)
    {
      const quorvane::handle<Standard_Transient> aNew =
        pick(500) == 0 ? quorvane::handle<Standard_Transient>(new FarEntity()) : quorvane::handle<Standard_Transient>(new ToyPoint());
      if (pick(4) == 0)
        anOutside.push_back(aNew);
      else
      {
        aModel->AddEntity(aNew);
        aList.push_back(aNew.get());
      }
    }
    else if (anOp < 65 && !anOutside.empty())
    {
      const quorvane::handle<Standard_Transient> anOld = anOutside[pick(anOutside.size())];
      aModel->AddEntity(anOld);
      if (numberIn(anOld) == 0)
        aList.push_back(anOld.get());
    }
    else if (anOp < 75 && !aList.empty())
      aModel->AddEntity(aModel->Value(pick(aList.size()) + 1)); // already there: nothing added
    else if (anOp < 80 && !aList.empty())
    {
      const int aNum = pick(aList.size()) + 1;
      const quorvane::handle<Standard_Transient> aNew = new ToyPoint();
      aModel->ReplaceEntity(aNum, aNew);
      aList[aNum - 1] = aNew.get();
    }
    else if (anOp < 81 && aList.size() > 10)
    {
      const int aCount = pick(5) + 1;
      const int anOld = pick(aList.size() - aCount) + 1;
      const int aNew = pick(aList.size() - aCount) + 1;
      ASSERT_TRUE(aModel->ChangeOrder(anOld, aNew, aCount));
      std::vector<Standard_Transient*> aBlock(aList.begin() + anOld - 1, aList.begin() + anOld - 1 + aCount);
      aList.erase(aList.begin() + anOld - 1, aList.begin() + anOld - 1 + aCount);
      aList.insert(aList.begin() + aNew - 1, aBlock.begin(), aBlock.end());
    }
    else if (!aList.empty())
    {
      const int aNum = pick(aList.size()) + 1;
      ASSERT_EQ(aModel->Number(quorvane::handle<Standard_Transient>(aList[aNum - 1])), aNum) << "step " << aStep;
      if (!anOutside.empty())
      {
        const quorvane::handle<Standard_Transient>& anOther = anOutside[pick(anOutside.size())];
        ASSERT_EQ(aModel->Number(anOther), numberIn(anOther)) << "step " << aStep;
      }
    }
    ASSERT_EQ(aModel->NbEntities(), static_cast<int>(aList.size())) << "step " << aStep;
  }
  ASSERT_GT(aList.size(), 10000u);
  for (size_t i = 0; i < aList.size(); ++i)
  {
    ASSERT_EQ(aModel->Value(static_cast<int>(i + 1)).get(), aList[i]);
    ASSERT_EQ(aModel->Number(quorvane::handle<Standard_Transient>(aList[i])), static_cast<int>(i + 1));
  }
  EXPECT_FALSE(aModel->Contains(new ToyPoint()));

  const quorvane::handle<Standard_Transient> aKept = aList.back();
  aModel->ClearEntities();
  EXPECT_EQ(aModel->NbEntities(), 0);
  EXPECT_EQ(aModel->Number(aKept), 0);
  aModel->AddEntity(aKept);
  EXPECT_EQ(aModel->Number(aKept), 1);
}

TEST(Interface_InterfaceModel, AddsReferencedEntitiesByLevel)
{
  ToyNormProtocol();
  const quorvane::handle<ToyPoint> p1 = point("p1"), p2 = point("p2"), p3 = point("p3");
  const quorvane::handle<ToyGroup> inner = group("inner", { p2, p3 });
  const quorvane::handle<ToyGroup> outer = group("outer", { p1, inner });
  // A cycle: the inner group also holds the outer one.
  inner->Members.push_back(outer);

  struct Row
  {
    const char* Name;
    int Level;
    const char* Expected;
  };
  const Row aRows[] = {
    { "no limit, depth first", 0, "outer p1 inner p2 p3" },
    { "entity alone", 1, "outer" },
    { "two levels", 2, "outer p1 inner" },
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    quorvane::handle<ToyModel> aModel = new ToyModel();
    aModel->AddWithRefs(outer, ToyNormProtocol(), aRow.Level);
    EXPECT_EQ(labels(aModel), aRow.Expected);
  }

  // Entities already present stop the walk unless everything is listed again.
  quorvane::handle<ToyModel> aModel = new ToyModel();
  aModel->AddEntity(inner);
  aModel->AddWithRefs(outer, ToyNormProtocol());
  EXPECT_EQ(labels(aModel), "inner outer p1");
  aModel->AddWithRefs(outer, ToyNormProtocol(), 0, Standard_True);
  EXPECT_EQ(labels(aModel), "inner outer p1 p2 p3");

  // With the model's own protocol.
  quorvane::handle<ToyModel> aProtocolModel = new ToyModel();
  aProtocolModel->SetProtocol(ToyNormProtocol());
  aProtocolModel->AddWithRefs(inner);
  EXPECT_EQ(labels(aProtocolModel), "inner p2 p3 outer p1");
  // Handles in a cycle free nothing by themselves.
  inner->Members.clear();
}

TEST(Interface_InterfaceModel, ReportsTellErrorsRedefinitionsAndUnknowns)
{
  quorvane::handle<ToyModel> aModel = new ToyModel();
  aModel->SetProtocol(ToyNormProtocol());
  const quorvane::handle<ToyPoint> good = point("good"), bad = point("bad"), redefined = point("redefined");
  aModel->AddEntity(good);
  quorvane::handle<Interface_Check> aFail = new Interface_Check(bad);
  aFail->AddFail("Bad coordinates");
  aModel->AddEntity(new Interface_ReportEntity(aFail, bad));
  quorvane::handle<Interface_ReportEntity> aRedefinition = new Interface_ReportEntity(new Interface_Check(), redefined);
  aRedefinition->SetContent(point("replacement"));
  aModel->AddEntity(redefined);
  EXPECT_TRUE(aModel->SetReportEntity(0, aRedefinition));
  const quorvane::handle<ToyUnknown> unknown = new ToyUnknown();
  aModel->AddEntity(new Interface_ReportEntity(unknown));
  EXPECT_FALSE(aModel->AddReportEntity(new Interface_ReportEntity(point("absent"))));

  struct Row
  {
    int Num;
    bool IsReport, IsError, IsRedefined, IsUnknown;
  };
  const Row aRows[] = {
    { 1, false, false, false, false },
    { 2, true, true, false, false },
    { 3, true, false, true, false },
    { 4, true, false, false, true },
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Num);
    EXPECT_EQ(aModel->IsReportEntity(aRow.Num), aRow.IsReport);
    EXPECT_EQ(aModel->IsErrorEntity(aRow.Num), aRow.IsError);
    EXPECT_EQ(aModel->IsRedefinedContent(aRow.Num), aRow.IsRedefined);
    EXPECT_EQ(aModel->IsUnknownEntity(aRow.Num), aRow.IsUnknown);
  }
  EXPECT_EQ(aModel->Check(2, Standard_True)->NbFails(), 1);
  EXPECT_EQ(aModel->Check(1, Standard_True)->Entity(), good);
  EXPECT_EQ(aModel->Reports().NbEntities(), 3);
  Interface_EntityIterator aRedefineds = aModel->Redefineds();
  ASSERT_EQ(aRedefineds.NbEntities(), 1);
  aRedefineds.Start();
  EXPECT_EQ(quorvane::handle<ToyPoint>::DownCast(aRedefineds.Value())->Name, "replacement");

  // Reports follow their entities when the order changes.
  EXPECT_TRUE(aModel->ChangeOrder(2, 4));
  EXPECT_EQ(aModel->Number(bad), 4);
  EXPECT_TRUE(aModel->IsErrorEntity(4));
  EXPECT_FALSE(aModel->IsErrorEntity(2));
  EXPECT_FALSE(aModel->ChangeOrder(3, 4, 2));

  EXPECT_TRUE(aModel->ClearReportEntity(4));
  EXPECT_FALSE(aModel->IsErrorEntity(4));
}

TEST(Interface_InterfaceModel, FindsEntitiesByLabel)
{
  quorvane::handle<ToyModel> aModel = new ToyModel();
  aModel->AddEntity(point("Bolt"));
  aModel->AddEntity(point("nut"));
  aModel->AddEntity(point("bolt"));
  EXPECT_EQ(aModel->NextNumberForLabel("bolt"), 3);
  EXPECT_EQ(aModel->NextNumberForLabel("bolt", 0, Standard_False), 1);
  EXPECT_EQ(aModel->NextNumberForLabel("bolt", 1, Standard_False), 3);
  EXPECT_EQ(aModel->NextNumberForLabel("screw"), 0);
}

// An entity naming another several times shares it once, whatever the order.
TEST(Interface_Graph, RepeatedSharedsCountOnce)
{
  quorvane::handle<ToyModel> aModel = new ToyModel();
  aModel->SetProtocol(ToyNormProtocol());
  const quorvane::handle<ToyPoint> p1 = point("p1"), p2 = point("p2");
  const quorvane::handle<ToyGroup> aTwice = group("twice", { p1, p2, p1, p2, p1 });
  const quorvane::handle<ToyGroup> anOther = group("other", { p2, p1 });
  for (const quorvane::handle<Standard_Transient>& anEnt : std::vector<quorvane::handle<Standard_Transient>>{ aTwice, p1, p2, anOther })
    aModel->AddEntity(anEnt);
  const Interface_Graph aGraph(aModel);
  Interface_EntityIterator aShareds = aGraph.Shareds(aTwice);
  ASSERT_EQ(aShareds.NbEntities(), 2);
  aShareds.Start();
  EXPECT_EQ(aShareds.Value(), p1);
  EXPECT_EQ(aGraph.Shareds(anOther).NbEntities(), 2);
  EXPECT_EQ(aGraph.Sharings(p1).NbEntities(), 2);
  EXPECT_EQ(aGraph.Sharings(p2).NbEntities(), 2);
}

namespace
{
  std::vector<quorvane::handle<Standard_Transient>> contentOf(Interface_EntityIterator theIterator)
  {
    std::vector<quorvane::handle<Standard_Transient>> aList;
    for (theIterator.Start(); theIterator.More(); theIterator.Next())
      aList.push_back(theIterator.Value());
    return aList;
  }
}

// Random groups of points and groups, members repeated and outside the
// model: each entity's shareds in member order once each, its sharings in
// model order, and the roots are what the members say, for every entity.
TEST(Interface_Graph, ListsMatchTheMembersOfARandomModel)
{
  std::mt19937 aRandom(43);
  for (int aRound = 0; aRound < 20; ++aRound)
  {
    quorvane::handle<ToyModel> aModel = new ToyModel();
    aModel->SetProtocol(ToyNormProtocol());
    std::vector<quorvane::handle<ToyEntity>> anEntities;
    const int aNb = 1 + static_cast<int>(aRandom() % 60);
    for (int i = 0; i < aNb; ++i)
      anEntities.push_back(aRandom() % 3 == 0 ? quorvane::handle<ToyEntity>(point("p"))
                                              : quorvane::handle<ToyEntity>(group("g", {})));
    for (const quorvane::handle<ToyEntity>& anEntity : anEntities)
    {
      const quorvane::handle<ToyGroup> aGroup = quorvane::handle<ToyGroup>::DownCast(anEntity);
      for (int aMember = static_cast<int>(aRandom() % 6); aGroup && aMember > 0; --aMember)
        aGroup->Members.push_back(aRandom() % 10 == 0 ? point("outside") : anEntities[aRandom() % anEntities.size()]);
      aModel->AddEntity(anEntity);
    }
    const Interface_Graph aGraph(aModel);
    std::vector<quorvane::handle<Standard_Transient>> aRoots;
    for (const quorvane::handle<ToyEntity>& anEntity : anEntities)
    {
      std::vector<quorvane::handle<Standard_Transient>> aShareds, aSharings;
      const quorvane::handle<ToyGroup> aGroup = quorvane::handle<ToyGroup>::DownCast(anEntity);
      for (size_t aMember = 0; aGroup && aMember < aGroup->Members.size(); ++aMember)
        if (aModel->Number(aGroup->Members[aMember]) != 0 && aGroup->Members[aMember] != anEntity
            && std::find(aShareds.begin(), aShareds.end(), aGroup->Members[aMember]) == aShareds.end())
          aShareds.push_back(aGroup->Members[aMember]);
      for (const quorvane::handle<ToyEntity>& anOther : anEntities)
      {
        const quorvane::handle<ToyGroup> aSharing = quorvane::handle<ToyGroup>::DownCast(anOther);
        if (aSharing && anOther != anEntity
            && std::find(aSharing->Members.begin(), aSharing->Members.end(), anEntity) != aSharing->Members.end())
          aSharings.push_back(anOther);
      }
      if (aSharings.empty())
        aRoots.push_back(anEntity);
      EXPECT_EQ(aShareds, contentOf(aGraph.Shareds(anEntity))) << "round " << aRound;
      EXPECT_EQ(aSharings, contentOf(aGraph.Sharings(anEntity))) << "round " << aRound;
    }
    EXPECT_EQ(aRoots, contentOf(aGraph.RootEntities())) << "round " << aRound;
    // Groups may hold each other: their cycles are broken for them to go.
    for (const quorvane::handle<ToyEntity>& anEntity : anEntities)
      if (const quorvane::handle<ToyGroup> aGroup = quorvane::handle<ToyGroup>::DownCast(anEntity))
        aGroup->Members.clear();
  }
}

TEST(Interface_Graph, SharedsSharingsRootsAndChecks)
{
  ToyNormProtocol();
  quorvane::handle<ToyModel> aModel = new ToyModel();
  aModel->SetProtocol(ToyNormProtocol());
  const quorvane::handle<ToyPoint> p1 = point("p1", -1.0), p2 = point("p2");
  const quorvane::handle<ToyGroup> g1 = group("g1", { p1, p2 });
  const quorvane::handle<ToyGroup> g2 = group("g2", { p2, point("outside") });
  const quorvane::handle<ToyGroup> empty = group("empty", {});
  for (const quorvane::handle<Standard_Transient>& anEnt :
       std::vector<quorvane::handle<Standard_Transient>>{ g1, p1, p2, g2, empty })
    aModel->AddEntity(anEnt);

  const Interface_Graph aGraph(aModel);
  EXPECT_EQ(aGraph.Shareds(g1).NbEntities(), 2);
  EXPECT_EQ(aGraph.Sharings(p2).NbEntities(), 2);
  EXPECT_TRUE(aGraph.HasShareErrors(g2));
  EXPECT_FALSE(aGraph.HasShareErrors(g1));
  Interface_EntityIterator aRoots = aGraph.RootEntities();
  std::string aNames;
  for (aRoots.Start(); aRoots.More(); aRoots.Next())
    aNames += quorvane::handle<ToyEntity>::DownCast(aRoots.Value())->Name + " ";
  EXPECT_EQ(aNames, "g1 g2 empty ");

  const Interface_ShareTool aShares(aModel);
  EXPECT_EQ(aShares.All(g1).NbEntities(), 3);
  EXPECT_EQ(aShares.TypedSharing(p1, QRV_TYPE(ToyGroup)), g1);
  EXPECT_THROW(aShares.TypedSharing(p2, QRV_TYPE(ToyGroup)), Interface_InterfaceError);

  // The general module's checks, numbered by entity.
  Interface_CheckTool aTool(aModel);
  Interface_CheckIterator aChecks = aTool.AnalyseCheckList();
  EXPECT_EQ(aChecks.Check(2)->NbWarnings(), 1);
  EXPECT_EQ(aChecks.Check(5)->NbFails(), 1);
  EXPECT_EQ(aChecks.Status(), Interface_CheckFail);
}

TEST(Interface_CopyTool, CopiesEntitiesWithTheirReferencesOnce)
{
  quorvane::handle<ToyModel> aModel = new ToyModel();
  aModel->SetProtocol(ToyNormProtocol());
  const quorvane::handle<ToyPoint> p = point("p");
  const quorvane::handle<ToyGroup> g = group("g", { p, p });
  aModel->AddWithRefs(g);

  Interface_CopyTool aTool(aModel);
  aTool.TransferEntity(g);
  quorvane::handle<ToyModel> aCopy = new ToyModel();
  aTool.FillModel(aCopy);
  ASSERT_EQ(aCopy->NbEntities(), 2);
  const quorvane::handle<ToyGroup> aGroupCopy = quorvane::handle<ToyGroup>::DownCast(aCopy->Value(1));
  ASSERT_FALSE(aGroupCopy.IsNull());
  EXPECT_NE(aGroupCopy, g);
  ASSERT_EQ(aGroupCopy->Members.size(), 2u);
  EXPECT_EQ(aGroupCopy->Members[0], aGroupCopy->Members[1]);
  EXPECT_EQ(aGroupCopy->Members[0], aCopy->Value(2));
}
