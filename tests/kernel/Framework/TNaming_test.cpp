#include <Standard_ConstructionError.hxx>
#include <TDF_Data.hxx>
#include <TDF_Delta.hxx>
#include <TNaming_Builder.hxx>
#include <TNaming_Iterator.hxx>
#include <TNaming_Tool.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

namespace
{
  TopoDS_Shape newShape()
  {
    TopoDS_Compound aCompound;
    TopoDS_Builder().MakeCompound(aCompound);
    return aCompound;
  }

  TopoDS_Shape shapeOf(const TDF_Label& theLabel)
  {
    quorvane::handle<TNaming_NamedShape> aNamed;
    return theLabel.FindAttribute(TNaming_NamedShape::GetID(), aNamed) ? aNamed->Get() : TopoDS_Shape();
  }
}

TEST(TNaming_Builder, RecordsAndVersions)
{
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  const TDF_Label aLabel = aData->Root().FindChild(1);
  const TopoDS_Shape aFirst = newShape();
  const TopoDS_Shape aSecond = newShape();

  TNaming_Builder aBuilder(aLabel);
  EXPECT_TRUE(aBuilder.NamedShape()->IsEmpty());
  EXPECT_TRUE(aBuilder.NamedShape()->Get().IsNull());
  aBuilder.Generated(aFirst);
  EXPECT_TRUE(shapeOf(aLabel).IsEqual(aFirst));
  EXPECT_EQ(aBuilder.NamedShape()->Evolution(), TNaming_PRIMITIVE);
  EXPECT_EQ(aBuilder.NamedShape()->Version(), 0);
  aBuilder.Generated(TopoDS_Shape());
  EXPECT_EQ(aBuilder.NamedShape()->Pairs().size(), 1u) << "a null shape is ignored";
  EXPECT_THROW(aBuilder.Modify(aFirst, aSecond), Standard_ConstructionError);

  // Several new shapes come back as one compound of them.
  aBuilder.Generated(aSecond);
  const TopoDS_Shape aBoth = shapeOf(aLabel);
  int aNbChildren = 0;
  for (TopoDS_Iterator anIter(aBoth); anIter.More(); anIter.Next())
    ++aNbChildren;
  EXPECT_EQ(aNbChildren, 2);

  // A new builder on the label refills the same attribute.
  TNaming_Builder aModifier(aLabel);
  EXPECT_EQ(aModifier.NamedShape(), aBuilder.NamedShape());
  EXPECT_EQ(aModifier.NamedShape()->Version(), 1);
  aModifier.Modify(aFirst, aSecond);
  TNaming_Iterator anIter(aLabel);
  ASSERT_TRUE(anIter.More());
  EXPECT_TRUE(anIter.IsModification());
  EXPECT_TRUE(anIter.OldShape().IsEqual(aFirst));
  EXPECT_TRUE(anIter.NewShape().IsEqual(aSecond));
  anIter.Next();
  EXPECT_FALSE(anIter.More());
  EXPECT_TRUE(TNaming_Tool::OriginalShape(aModifier.NamedShape()).IsEqual(aFirst));
}

TEST(TNaming_Builder, TransactionsRestoreTheShape)
{
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  const TDF_Label aLabel = aData->Root().FindChild(1);
  const TopoDS_Shape aFirst = newShape();
  const TopoDS_Shape aSecond = newShape();
  TNaming_Builder(aLabel).Generated(aFirst);

  aData->OpenTransaction();
  TNaming_Builder(aLabel).Generated(aSecond);
  EXPECT_TRUE(shapeOf(aLabel).IsEqual(aSecond));
  aData->AbortTransaction();
  EXPECT_TRUE(shapeOf(aLabel).IsEqual(aFirst));

  aData->OpenTransaction();
  TNaming_Builder(aLabel).Generated(aSecond);
  TNaming_Builder(aData->Root().FindChild(2)).Generated(aFirst);
  const quorvane::handle<TDF_Delta> aDelta = aData->CommitTransaction(true);
  aData->Undo(aDelta);
  EXPECT_TRUE(shapeOf(aLabel).IsEqual(aFirst));
  EXPECT_TRUE(shapeOf(aData->Root().FindChild(2)).IsNull());
}
