#include "DxfTestTools.h"

#include <DxfFile_RWEntities.h>

#include <gtest/gtest.h>

#include <string>

using DxfTest::DumpOf;
using DxfTest::Groups;
using DxfTest::GroupsOf;
using DxfTest::ReadEntity;

namespace
{
  bool contains(const std::string& theText, const std::string& thePart) { return theText.find(thePart) != std::string::npos; }
}

TEST(DxfFile_RWImage, EveryClipVertexIsKept)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_Image> anImage = ReadEntity<DxfEnt_Image>(
    Groups({ { 0, "IMAGE" }, { 91, "2" }, { 14, "-0.5" }, { 24, "-0.5" }, { 14, "99.5" }, { 24, "49.5" } }), aModel);
  ASSERT_FALSE(anImage.IsNull());
  ASSERT_EQ(2, anImage->ClipBoundaryVertices->Length());
  const std::string aWritten = GroupsOf(anImage);
  EXPECT_TRUE(contains(aWritten, "340\n0\n 70\n   0\n280\n   0\n281\n   0\n282\n   0\n283\n   0\n360\n0\n 71\n   0\n 91\n   2\n"
                                 " 14\n-0.5\n 24\n-0.5\n 14\n99.5\n 24\n49.5\n"))
    << aWritten;
}

TEST(DxfFile_RWOLE2Frame, TheFirstBinaryRunIsTheEntityImage)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_OLE2Frame> anOnly = ReadEntity<DxfEnt_OLE2Frame>(
    Groups({ { 0, "OLE2FRAME" }, { 70, "2" }, { 90, "4" }, { 310, "0102" }, { 310, "0304" }, { 1, "OLE" } }), aModel);
  ASSERT_FALSE(anOnly.IsNull());
  EXPECT_TRUE(anOnly->BinaryData.IsNull());
  ASSERT_FALSE(anOnly->ImageData.IsNull());
  const std::string aWritten = GroupsOf(anOnly);
  EXPECT_TRUE(contains(aWritten, "310\n0102\n310\n0304\n100\nAcDbOle2Frame\n")) << aWritten;
  EXPECT_TRUE(contains(aWritten, " 90\n   4\n  1\nOLE\n"));

  const quorvane::handle<DxfEnt_OLE2Frame> aBoth = ReadEntity<DxfEnt_OLE2Frame>(
    Groups({ { 0, "OLE2FRAME" }, { 92, "1" }, { 310, "FF" }, { 100, "AcDbOle2Frame" }, { 90, "2" }, { 310, "0102" }, { 1, "OLE" } }),
    aModel);
  ASSERT_FALSE(aBoth.IsNull());
  ASSERT_FALSE(aBoth->BinaryData.IsNull());
  EXPECT_TRUE(contains(GroupsOf(aBoth), " 90\n   2\n310\n0102\n  1\nOLE\n"));
  EXPECT_TRUE(contains(DumpOf(aBoth, 0), "BinaryData: \t[DxfSection_BinData]\n@EndOfOLEData: \tOLE\n"));
  EXPECT_EQ("", DxfTest::Messages(aModel));

  const quorvane::handle<DxfEnt_OLEFrame> anEmpty = ReadEntity<DxfEnt_OLEFrame>(Groups({ { 0, "OLEFRAME" } }), aModel);
  ASSERT_FALSE(anEmpty.IsNull());
  EXPECT_TRUE(contains(DumpOf(anEmpty, 0), "BinaryData: \t<NULL>\n@EndOfOLEData: \tOLE\n"));
}

TEST(DxfFile_RWAcadProxyEntity, RunsAndHandlesFillTheirFieldsInTurn)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_AcadProxyEntity> aProxy = ReadEntity<DxfEnt_AcadProxyEntity>(
    Groups({ { 0, "ACAD_PROXY_ENTITY" }, { 330, "1F" }, { 100, "AcDbProxyEntity" }, { 90, "499" }, { 92, "2" }, { 310, "AA" },
             { 93, "3" }, { 310, "BB" }, { 330, "2A" }, { 340, "2B" }, { 94, "0" } }),
    aModel);
  ASSERT_FALSE(aProxy.IsNull());
  EXPECT_EQ(31, aProxy->Owner);
  EXPECT_EQ(2, aProxy->ImageLength);
  ASSERT_FALSE(aProxy->ImageData.IsNull());
  ASSERT_FALSE(aProxy->GraphData.IsNull());
  EXPECT_STREQ("BB", aProxy->GraphData->Value->Value(1)->ToCString());
  EXPECT_EQ(-1, aProxy->GraphDataLen);
  EXPECT_TRUE(aProxy->EntData.IsNull());
  EXPECT_EQ(3, aProxy->EntDataLen);
  EXPECT_EQ(42, aProxy->ObjectID1);
  EXPECT_EQ(43, aProxy->ObjectID2);
  EXPECT_TRUE(contains(GroupsOf(aProxy), "100\nAcDbProxyEntity\n 90\n 498\n 91\n   0\n310\nBB\n 93\n   3\n330\n2A\n340\n2B\n 94\n   0\n"));
  EXPECT_TRUE(contains(DumpOf(aProxy, 0), "@SubclassMarker: \tAcDbProxyEntity\n@ProxyID: \t498\n"));
}

TEST(DxfFile_RWViewPort, FrozenLayersAndUnsetHandles)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_ViewPort> aPort = ReadEntity<DxfEnt_ViewPort>(
    Groups({ { 0, "VIEWPORT" }, { 341, "1F" }, { 341, "20" }, { 341, "2A" }, { 331, "2B" }, { 12, "1" }, { 22, "2" }, { 32, "3" } }),
    aModel);
  ASSERT_FALSE(aPort.IsNull());
  ASSERT_EQ(3, aPort->FrozenLayerObjectIDs->Length());
  EXPECT_EQ(42, aPort->FrozenLayerObjectIDs->Value(3));
  const std::string aMessages = DxfTest::Messages(aModel);
  EXPECT_TRUE(contains(aMessages, "code 331") && contains(aMessages, "code 32")) << aMessages;
  const std::string aWritten = GroupsOf(aPort);
  EXPECT_TRUE(contains(aWritten, " 72\n   0\n341\n1F\n341\n20\n341\n2A\n 90\n   0\n281\n")) << aWritten;
  EXPECT_FALSE(contains(aWritten, "\n340\n") || contains(aWritten, "\n345\n") || contains(aWritten, "\n  1\n"));
  EXPECT_TRUE(contains(DumpOf(aPort, 1), "FrozenLayerObjectIDs: \t{\n31\n32\n42\n}\n"));
}
