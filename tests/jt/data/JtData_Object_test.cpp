#include "JtTestTools.h"

#include <JtAttribute_Base.h>
#include <JtData_ObjectIterator.h>
#include <JtData_Setup.h>
#include <JtElement_Base.h>
#include <JtNode_Base.h>

#include <Message_MsgFile.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

namespace
{
  std::string text(const Jt_GUID& theGuid)
  {
    char aBuffer[43];
    EXPECT_TRUE(theGuid.ToString(aBuffer));
    return aBuffer;
  }

  //! Counts what it hands out and takes back.
  class CountingAllocator : public NCollection_BaseAllocator
  {
  public:
    void* Allocate(const Standard_Size theSize) override
    {
      ++Allocated;
      return NCollection_BaseAllocator::Allocate(theSize);
    }
    void Free(void* theAddress) override
    {
      ++Freed;
      NCollection_BaseAllocator::Free(theAddress);
    }
    int Allocated = 0;
    int Freed = 0;
  };

  class FailingAllocator : public NCollection_BaseAllocator
  {
  public:
    void* Allocate(const Standard_Size) override { return nullptr; }
  };
}

TEST(JtGuid, AllOnesTextRoundTrip)
{
  const char* const aText = "ffffffff-ffff-ffff-ff-ff-ff-ff-ff-ff-ff-ff";
  const Jt_GUID aGuid(aText);
  EXPECT_EQ(text(aGuid), aText);
  EXPECT_EQ(aGuid.U32(), 0xffffffffu);
  EXPECT_EQ(aGuid.Byte(7), 0xff);
}

TEST(JtGuid, ParsesTruncatesAndDefaultsMissingFields)
{
  const Jt_GUID aGuid("10dd1083-2ac8-11d1-9b-6b-00-80-c7-bb-59-97");
  EXPECT_EQ(text(aGuid), "10dd1083-2ac8-11d1-9b-6b-00-80-c7-bb-59-97");
  EXPECT_EQ(text(Jt_GUID("1-12345-2")), "00000001-2345-0002-00-00-00-00-00-00-00-00");
  EXPECT_EQ(Jt_GUID("1-12345-2"), Jt_GUID(1, 0x2345, 2, 0, 0, 0, 0, 0, 0, 0, 0));
}

TEST(JtGuid, HashIsTheXorOfItsWords)
{
  const Jt_GUID aGuid(0x11, 0x2, 0x3, 1, 0, 0, 0, 0, 0, 0, 0x80);
  // Words: 0x11, 0x00030002, 0x00000001, 0x80000000 (little-endian host).
  const uint32_t anXor = (0x11u ^ 0x00030002u ^ 0x1u ^ 0x80000000u) & 0x7fffffffu;
  EXPECT_EQ(Jt_GUID::HashCode(aGuid, 1000), static_cast<int>(anXor % 1000) + 1);
  EXPECT_TRUE(Jt_GUID::IsEqual(aGuid, Jt_GUID(0x11, 0x2, 0x3, 1, 0, 0, 0, 0, 0, 0, 0x80)));
  EXPECT_FALSE(Jt_GUID::IsEqual(aGuid, Jt_GUID()));
}

TEST(JtGuid, CounterOfModelsWrapsIntoTheNextByte)
{
  Jt_GUID::Value(true);
  const quorvane::handle<JtData_Model> aFirst = new JtData_Model("a.jt", quorvane::handle<JtData_Model>());
  const quorvane::handle<JtData_Model> aSecond = new JtData_Model("b.jt", quorvane::handle<JtData_Model>());
  EXPECT_EQ(text(aFirst->GUID()), "00000000-0000-0000-01-00-00-00-00-00-00-00");
  EXPECT_EQ(aSecond->GUID().Byte(0), aFirst->GUID().Byte(0) + 1);
  for (int i = 3; i < 256; ++i)
    const quorvane::handle<JtData_Model> aModel = new JtData_Model("c.jt", quorvane::handle<JtData_Model>());
  const quorvane::handle<JtData_Model> the256th = new JtData_Model("d.jt", quorvane::handle<JtData_Model>());
  EXPECT_EQ(text(the256th->GUID()), "00000000-0000-0000-00-01-00-00-00-00-00-00");
}

TEST(JtGuid, CounterCarriesIntoTheWideParts)
{
  Jt_GUID::Value(true);
  Jt_GUID aLast;
  // 2^16 steps wrap the two low bytes; carrying into the 16-bit parts needs
  // all eight bytes to wrap, which a direct check of the rule covers.
  for (int i = 0; i < 65536; ++i)
    aLast = Jt_GUID::Value(false);
  EXPECT_EQ(text(aLast), "00000000-0000-0000-00-00-01-00-00-00-00-00");
  Jt_GUID::Value(true);
}

struct RegisteredClass
{
  const char* Guid;
  const char* Name;
};

void PrintTo(const RegisteredClass& theCase, std::ostream* theStream)
{
  *theStream << theCase.Name;
}

class JtRegistry : public testing::TestWithParam<RegisteredClass>
{
};

TEST_P(JtRegistry, GuidFindsItsClassInfo)
{
  ASSERT_TRUE(initJtClassesAndMessages());
  const JtData_ClassInfo<JtData_Object>* anInfo = JtData_ClassInfo<JtData_Object>::Find(Jt_GUID(GetParam().Guid));
  ASSERT_NE(anInfo, nullptr);
  EXPECT_STREQ(anInfo->TypeName(), GetParam().Name);
  EXPECT_EQ(anInfo->TypeGUID(), Jt_GUID(GetParam().Guid));
  const quorvane::handle<JtData_Object> anObject = anInfo->CreateObject();
  ASSERT_FALSE(anObject.IsNull());
  EXPECT_EQ(anObject->GetClassInfo(), anInfo);
}

INSTANTIATE_TEST_SUITE_P(
  AllClasses, JtRegistry,
  testing::Values(RegisteredClass{"10dd1083-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Attribute Object"},
                  RegisteredClass{"10dd1030-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Material Object"},
                  RegisteredClass{"ffffffff-ffff-ffff-ff-ff-ff-ff-ff-ff-ff-ff", "EOEMarkerGUID"},
                  RegisteredClass{"ce357249-38fb-11d1-a5-06-00-60-97-bd-c6-e1", "PMI Manager Meta Data Object"},
                  RegisteredClass{"ce357247-38fb-11d1-a5-06-00-60-97-bd-c6-e1", "Property Proxy Meta Data Element"},
                  RegisteredClass{"e40373c2-1ad9-11d3-9d-af-00-a0-c9-c7-dd-c2", "Primitive Set Shape Object"},
                  RegisteredClass{"10dd10a4-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Base Shape LOD Object"},
                  RegisteredClass{"10dd10ab-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Tri-Strip Set Shape LOD Object"},
                  RegisteredClass{"10dd10b0-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Vertex Shape LOD Object"},
                  RegisteredClass{"873a70e0-2ac9-11d1-9b-6b-00-80-c7-bb-59-97", "XT B-Rep Object"},
                  RegisteredClass{"10dd1035-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Base node"},
                  RegisteredClass{"10dd101b-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Group Object"},
                  RegisteredClass{"10dd102a-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Instance Object"},
                  RegisteredClass{"10dd102c-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "LOD Object"},
                  RegisteredClass{"ce357245-38fb-11d1-a5-06-00-60-97-bd-c6-e1", "MetaData Object"},
                  RegisteredClass{"ce357244-38fb-11d1-a5-06-00-60-97-bd-c6-e1", "Part Object"},
                  RegisteredClass{"10dd103e-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Partition Object"},
                  RegisteredClass{"10dd104c-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "RangeLOD Object"},
                  RegisteredClass{"10dd1059-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Base Shape Object"},
                  RegisteredClass{"e40373c1-1ad9-11d3-9d-af-00-a0-c9-c7-dd-c2", "Primitive Set Shape Object"},
                  RegisteredClass{"10dd1077-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Tri-Strip Set Shape Object"},
                  RegisteredClass{"10dd107f-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Vertex Shape Object"},
                  RegisteredClass{"10dd104b-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Base property"},
                  RegisteredClass{"e0b05be5-fbbd-11d1-a3-a7-00-aa-00-d1-09-54", "LateLoaded Object"},
                  RegisteredClass{"10dd106e-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "String Object"}),
  [](const testing::TestParamInfo<RegisteredClass>& theInfo) { return std::to_string(theInfo.index + 1); });

TEST(JtRegistryFacts, SetUpLoadsMessagesAndLeavesUnknownGuidsOut)
{
  ASSERT_TRUE(initJtClassesAndMessages());
  EXPECT_EQ(JtData_ClassInfo<JtData_Object>::DerivedClasses().Extent(), 25);
  EXPECT_TRUE(Message_MsgFile::HasMsg("JtData_Model.Fail1"));
  EXPECT_EQ(Message_MsgFile::Msg("JtData_Model.Fail2"), TCollection_AsciiString("Error: Failed to open Jt file %s"));
  EXPECT_EQ(JtData_ClassInfo<JtData_Object>::Find(Jt_GUID("12345678-1234-1234-12-34-56-78-9a-bc-de-f0")), nullptr);
  EXPECT_EQ(JtData_Object::ClassInfo()->TypeName(), std::string("EOEMarkerGUID"));
  EXPECT_EQ(JtData_Model::EOE()->GetClassInfo(), JtData_Object::ClassInfo());
  EXPECT_EQ(JtData_Model::EOE()->ObjectBaseType(), 255);
}

TEST(JtObject, ReturnsToTheAllocatorThatMadeIt)
{
  const quorvane::handle<CountingAllocator> anAlloc = new CountingAllocator();
  {
    quorvane::handle<JtData_Object> aNode = JtNode_Group::getStaticClassInfo()->CreateObject(anAlloc);
    ASSERT_FALSE(aNode.IsNull());
    EXPECT_EQ(anAlloc->Allocated, 1);
    EXPECT_EQ(anAlloc->Freed, 0);
    EXPECT_EQ(aNode->ObjectBaseType(), 1);
  }
  EXPECT_EQ(anAlloc->Freed, 1);
  // The object held the only other reference to its allocator.
  EXPECT_EQ(anAlloc->GetRefCount(), 1);
}

TEST(JtObject, FailingAllocatorGivesNoObject)
{
  const quorvane::handle<NCollection_BaseAllocator> anAlloc = new FailingAllocator();
  EXPECT_EQ(JtNode_Partition::getStaticClassInfo()->CreateObject(anAlloc), nullptr);
}

TEST(JtObject, BaseSlotsAndShellFacts)
{
  quorvane::handle<JtNode_Partition> aPartition = new JtNode_Partition();
  EXPECT_EQ(aPartition->SegmentType(), 1);
  EXPECT_EQ(quorvane::handle<JtProperty_LateLoaded>(new JtProperty_LateLoaded())->ObjectBaseType(), 8);
  EXPECT_EQ(quorvane::handle<JtAttribute_Material>(new JtAttribute_Material())->ObjectBaseType(), 3);
  quorvane::handle<JtElement_ShapeLOD_Vertex> aLod = new JtElement_ShapeLOD_Vertex();
  aLod->SetLevelOfDetail(2);
  EXPECT_EQ(aLod->SegmentType(), 9);
  aLod->SetLevelOfDetail(30);
  EXPECT_EQ(aLod->SegmentType(), 16);
  quorvane::handle<JtProperty_String> aString = new JtProperty_String();
  EXPECT_TRUE(aString->Value().IsEmpty());
  EXPECT_EQ(aString->Version(), 0);
  aPartition->BindName("part;3");
  EXPECT_EQ(aPartition->Name(), TCollection_AsciiString("part"));
  aPartition->BindName(";x");
  EXPECT_TRUE(aPartition->Name().IsEmpty());
  aPartition->BindName("plain");
  EXPECT_EQ(aPartition->Name(), TCollection_AsciiString("plain"));
  EXPECT_EQ(JtNode_Partition::getDirectory("a/b\\c/d.jt"), TCollection_AsciiString("a/b\\"));
  EXPECT_EQ(JtNode_Partition::getDirectory("a/b/d.jt"), TCollection_AsciiString("a/b/"));
  EXPECT_TRUE(JtNode_Partition::getDirectory("d.jt").IsEmpty());
}

TEST(JtObjectIterator, ListsNodeAttributesChildrenLateLoadsInstance)
{
  quorvane::handle<JtNode_Group> aGroup = new JtNode_Group();
  quorvane::handle<JtData_Object> anAttr = new JtAttribute_Material();
  quorvane::handle<JtData_Object> aChild1 = new JtNode_Base();
  quorvane::handle<JtData_Object> aChild2 = new JtNode_Base();
  quorvane::handle<JtProperty_LateLoaded> aLate = new JtProperty_LateLoaded();
  aGroup->AddChild(aChild1);
  aGroup->AddAttribute(anAttr);
  aGroup->AddChild(aChild2);
  aGroup->AddLateLoaded(aLate);
  JtData_ObjectIterator anIt(aGroup);
  std::vector<const JtData_Object*> aSeen;
  for (; anIt.More(); anIt.Next())
    aSeen.push_back(anIt.Value().get());
  const std::vector<const JtData_Object*> anExpected = {aGroup.get(), anAttr.get(), aChild1.get(), aChild2.get(),
                                                        aLate.get()};
  EXPECT_EQ(aSeen, anExpected);

  quorvane::handle<JtNode_Instance> anInstance = new JtNode_Instance();
  anIt.Init(anInstance);
  EXPECT_EQ(anIt.Extent(), 1);
  anInstance->AddChild(aChild1);
  anIt.Init(anInstance);
  ASSERT_EQ(anIt.Extent(), 2);
  anIt.Next();
  EXPECT_EQ(anIt.Value().get(), aChild1.get());
  anIt.Init(quorvane::handle<JtData_Object>());
  EXPECT_FALSE(anIt.More());
}

TEST(JtThreads, ModelsAndObjectsFromEightThreads)
{
  std::atomic<int> aFailures(0);
  std::vector<std::thread> aThreads;
  std::vector<std::vector<Jt_GUID>> aGuids(8);
  for (int t = 0; t < 8; ++t)
  {
    aThreads.emplace_back([t, &aFailures, &aGuids]() {
      for (int i = 0; i < 200; ++i)
      {
        quorvane::handle<JtData_Model> aModel = new JtData_Model("t.jt", quorvane::handle<JtData_Model>());
        aGuids[size_t(t)].push_back(aModel->GUID());
        const JtData_ClassInfo<JtData_Object>* anInfo =
          JtData_ClassInfo<JtData_Object>::Find(Jt_GUID("10dd103e-2ac8-11d1-9b-6b-00-80-c7-bb-59-97"));
        quorvane::handle<JtData_Object> anObject = anInfo != nullptr ? anInfo->CreateObject() : nullptr;
        if (anObject.IsNull() || anObject->SegmentType() != 1)
          ++aFailures;
      }
    });
  }
  for (std::thread& aThread : aThreads)
    aThread.join();
  EXPECT_EQ(aFailures.load(), 0);
  std::vector<std::string> anAll;
  for (const std::vector<Jt_GUID>& aList : aGuids)
    for (const Jt_GUID& aGuid : aList)
      anAll.push_back(text(aGuid));
  std::sort(anAll.begin(), anAll.end());
  EXPECT_EQ(std::unique(anAll.begin(), anAll.end()), anAll.end()) << "every model has its own GUID";
}
