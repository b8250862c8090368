#include <ZelCollisionAttribute.h>

#include <TDF_Data.hxx>
#include <TDF_RelocationTable.hxx>

#include <gtest/gtest.h>

TEST(ZelCollisionAttributeTest, SetTwiceKeepsOneAttribute)
{
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  const TDF_Label aLabel = aData->Root().FindChild(1);
  const quorvane::handle<ZelCollisionAttribute> aFirst = ZelCollisionAttribute::Set(aLabel, false);
  const quorvane::handle<ZelCollisionAttribute> aSecond = ZelCollisionAttribute::Set(aLabel, false);
  EXPECT_EQ(aFirst, aSecond);
  EXPECT_EQ(aLabel.NbAttributes(), 1);

  quorvane::handle<ZelCollisionAttribute> aFound;
  ASSERT_TRUE(aLabel.FindAttribute(ZelCollisionAttribute::GetID(), aFound));
  EXPECT_FALSE(aFound->IsCollision());
  EXPECT_EQ(aFound->ID(), Standard_GUID("209DB61F-1D98-4572-BC03-863BDD30D23F"));
  EXPECT_STREQ(aFound->DynamicType()->Name(), "ZelCollisionAttribute");
}

TEST(ZelCollisionAttributeTest, NewEmptyPasteAndUndo)
{
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  const TDF_Label aSource = aData->Root().FindChild(1);
  const TDF_Label aTarget = aData->Root().FindChild(2);
  const quorvane::handle<ZelCollisionAttribute> anAttr = ZelCollisionAttribute::Set(aSource, false);

  quorvane::handle<ZelCollisionAttribute> anEmpty =
    quorvane::handle<ZelCollisionAttribute>::DownCast(anAttr->NewEmpty());
  ASSERT_FALSE(anEmpty.IsNull());
  EXPECT_TRUE(anEmpty->IsCollision());

  aTarget.AddAttribute(anEmpty, true);
  anAttr->Paste(anEmpty, new TDF_RelocationTable(false));
  EXPECT_FALSE(anEmpty->IsCollision());

  // A change inside an aborted transaction comes back.
  aData->OpenTransaction();
  ZelCollisionAttribute::Set(aSource, true);
  EXPECT_TRUE(anAttr->IsCollision());
  aData->AbortTransaction();
  EXPECT_FALSE(anAttr->IsCollision());
}
