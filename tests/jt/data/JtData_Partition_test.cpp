// Partition files: names resolved beside the referencing file, cycles and
// files that are not regular refused, loaded partitions written whole; and
// cycles within one scene graph.
#include "JtTestTools.h"

#include <JtNode_Base.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

namespace
{
  std::string freshDir(const std::string& theName)
  {
    const std::filesystem::path aDir = std::filesystem::path(ZELVORA_JT_TEST_OUT) / "partitions" / theName;
    std::filesystem::remove_all(aDir);
    std::filesystem::create_directories(aDir);
    return aDir.string();
  }

  quorvane::handle<JtNode_Part> part(const char* theName)
  {
    quorvane::handle<JtNode_Part> aPart = new JtNode_Part();
    aPart->BindName(theName);
    return aPart;
  }

  //! A main file whose second child is a partition of the file theNested
  //! holding one part named Inner.
  void storeNested(const std::string& thePath, const char* theNested)
  {
    quorvane::handle<JtNode_Partition> aNested = new JtNode_Partition();
    aNested->SetFileName(theNested);
    aNested->AddChild(part("Inner"));
    quorvane::handle<JtNode_Partition> aRoot = new JtNode_Partition();
    aRoot->AddChild(part("Outer"));
    aRoot->AddChild(aNested);
    ASSERT_TRUE(JtData_Model::Store(new JtData_Model(thePath.c_str(), nullptr), aRoot, nullptr));
  }

  struct Opened
  {
    explicit Opened(const std::string& thePath) : Model(new JtData_Model(thePath.c_str(), nullptr))
    {
      Root = Model->Init(nullptr, nullptr, true);
    }
    quorvane::handle<JtNode_Partition> Reference() const
    {
      return Root.IsNull() || Root->Children().Count() < 2
               ? quorvane::handle<JtNode_Partition>()
               : quorvane::handle<JtNode_Partition>::DownCast(Root->Children()[1]);
    }
    quorvane::handle<JtData_Model> Model;
    quorvane::handle<JtNode_Partition> Root;
  };

  std::string innerName(const quorvane::handle<JtNode_Partition>& thePartition)
  {
    if (thePartition.IsNull() || thePartition->Children().IsEmpty())
      return std::string();
    const JtNode_Base* aNode = dynamic_cast<const JtNode_Base*>(thePartition->Children()[0].get());
    return aNode == nullptr ? std::string() : std::string(aNode->Name().ToCString());
  }
}

// Names written on other systems use '\\'; they resolve beside the file
// that refers to them, wherever the reader runs from.
TEST(JtPartitionFiles, BackslashNameResolvesBesideTheReferencingFile)
{
  const std::string aDir = freshDir("backslash");
  storeNested(aDir + "/a.jt", "parts\\sub.jt");
  EXPECT_TRUE(std::filesystem::is_regular_file(aDir + "/parts/sub.jt"));
  const Opened aFile(aDir + "/a.jt");
  const quorvane::handle<JtNode_Partition> aReference = aFile.Reference();
  ASSERT_FALSE(aReference.IsNull());
  ASSERT_TRUE(aReference->Load(nullptr, nullptr));
  EXPECT_EQ(innerName(aReference), "Inner");
  // Unload, then Load again through the same child model.
  const JtData_Model* aChildModel = aReference->ChildModel().get();
  aReference->Unload();
  EXPECT_TRUE(aReference->Children().IsEmpty());
  ASSERT_TRUE(aReference->Load(nullptr, nullptr));
  EXPECT_EQ(aReference->ChildModel().get(), aChildModel);
  EXPECT_EQ(innerName(aReference), "Inner");
}

// A file that refers to itself: the second level is refused, not read
// again and again.
TEST(JtPartitionFiles, FileAlreadyOpenAboveIsACycle)
{
  const std::string aDir = freshDir("cycle");
  storeNested(aDir + "/a.jt", "sub.jt");
  std::filesystem::copy_file(aDir + "/a.jt", aDir + "/sub.jt", std::filesystem::copy_options::overwrite_existing);
  const Opened aFile(aDir + "/a.jt");
  const quorvane::handle<JtNode_Partition> aReference = aFile.Reference();
  ASSERT_FALSE(aReference.IsNull());
  ASSERT_TRUE(aReference->Load(nullptr, nullptr));
  ASSERT_EQ(aReference->Children().Count(), 2);
  const quorvane::handle<JtNode_Partition> aSelf = quorvane::handle<JtNode_Partition>::DownCast(aReference->Children()[1]);
  ASSERT_FALSE(aSelf.IsNull());
  EXPECT_FALSE(aSelf->Load(nullptr, nullptr));
  EXPECT_TRUE(aSelf->Children().IsEmpty());
}

class JtPartitionNotAFile : public testing::TestWithParam<const char*>
{
};

// Only regular files are opened: a pipe would block the reader for ever,
// a folder or a missing file cannot be read.
TEST_P(JtPartitionNotAFile, LoadFails)
{
  const std::string aDir = freshDir(std::string("notafile_") + GetParam());
  storeNested(aDir + "/a.jt", "sub.jt");
  const std::string aSub = aDir + "/sub.jt";
  std::filesystem::remove(aSub);
  const std::string aKind = GetParam();
  if (aKind == "pipe")
    ASSERT_EQ(::mkfifo(aSub.c_str(), 0600), 0);
  else if (aKind == "folder")
    std::filesystem::create_directory(aSub);
  const Opened aFile(aDir + "/a.jt");
  const quorvane::handle<JtNode_Partition> aReference = aFile.Reference();
  ASSERT_FALSE(aReference.IsNull());
  EXPECT_FALSE(aReference->Load(nullptr, nullptr));
  EXPECT_TRUE(aReference->Children().IsEmpty());
  ASSERT_FALSE(aReference->ChildModel().IsNull());
  EXPECT_TRUE(aReference->ChildModel()->GetStatus().IsSet(JtData_Fail(2)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, JtPartitionNotAFile, testing::Values("pipe", "folder", "missing"));

// A partition whose file was loaded is written with its whole record: the
// copy of a read assembly keeps its nested file.
TEST(JtPartitionFiles, LoadedPartitionIsWrittenWhole)
{
  const std::string aDir = freshDir("loaded");
  storeNested(aDir + "/a.jt", "sub.jt");
  const Opened aFile(aDir + "/a.jt");
  ASSERT_FALSE(aFile.Reference().IsNull());
  ASSERT_TRUE(aFile.Reference()->Load(nullptr, nullptr));
  const std::string aCopyDir = freshDir("loaded_copy");
  ASSERT_TRUE(JtData_Model::Store(new JtData_Model((aCopyDir + "/b.jt").c_str(), nullptr), aFile.Root, nullptr));
  const Opened aCopy(aCopyDir + "/b.jt");
  const quorvane::handle<JtNode_Partition> aReference = aCopy.Reference();
  ASSERT_FALSE(aReference.IsNull());
  EXPECT_EQ(aReference->FileName(), TCollection_AsciiString("sub.jt"));
  EXPECT_TRUE(aReference->Children().IsEmpty());
  ASSERT_TRUE(aReference->Load(nullptr, nullptr));
  EXPECT_EQ(innerName(aReference), "Inner");
}

// Nesting stops at a fixed depth: a chain deeper than that fails the store
// (leaving nothing behind), one within it is written and read level by level.
TEST(JtPartitionFiles, NestingDepthIsBounded)
{
  const auto chain = [](int theDepth) {
    quorvane::handle<JtNode_Partition> aRoot = new JtNode_Partition();
    quorvane::handle<JtNode_Partition> aLevel = aRoot;
    for (int i = 1; i <= theDepth; ++i)
    {
      quorvane::handle<JtNode_Partition> aNext = new JtNode_Partition();
      aNext->SetFileName(TCollection_AsciiString("n") + TCollection_AsciiString(i) + ".jt");
      aLevel->AddChild(part("Level"));
      aLevel->AddChild(aNext);
      aLevel = aNext;
    }
    return aRoot;
  };
  const std::string aDeep = freshDir("deep");
  EXPECT_FALSE(JtData_Model::Store(new JtData_Model((aDeep + "/a.jt").c_str(), nullptr),
                                   chain(JtData_Model::THE_MAX_NESTING + 8), nullptr));
  EXPECT_TRUE(std::filesystem::is_empty(aDeep));

  const std::string aDir = freshDir("chain");
  const int aDepth = JtData_Model::THE_MAX_NESTING - 1;
  ASSERT_TRUE(JtData_Model::Store(new JtData_Model((aDir + "/a.jt").c_str(), nullptr), chain(aDepth), nullptr));
  Opened aFile(aDir + "/a.jt");
  quorvane::handle<JtNode_Partition> aLevel = aFile.Reference();
  int aLoaded = 0;
  while (!aLevel.IsNull() && aLevel->Load(nullptr, nullptr))
  {
    ++aLoaded;
    aLevel = aLevel->Children().Count() < 2 ? quorvane::handle<JtNode_Partition>()
                                            : quorvane::handle<JtNode_Partition>::DownCast(aLevel->Children()[1]);
  }
  EXPECT_EQ(aLoaded, aDepth);
}

// A group among its own descendants (and one its own child): the
// references closing the cycles are dropped with a warning, the rest of
// the graph kept, so walks end and the objects are freed.
TEST(JtSceneGraph, ReferencesClosingACycleAreDropped)
{
  const std::string aDir = freshDir("graph_cycle");
  {
    quorvane::handle<JtNode_Group> anOuter = new JtNode_Group(), anInner = new JtNode_Group();
    anOuter->AddChild(anInner);
    anOuter->AddChild(part("Kept"));
    anInner->AddChild(anOuter);
    anInner->AddChild(anInner);
    quorvane::handle<JtNode_Partition> aRoot = new JtNode_Partition();
    aRoot->AddChild(anOuter);
    ASSERT_TRUE(JtData_Model::Store(new JtData_Model((aDir + "/cycle.jt").c_str(), nullptr), aRoot, nullptr));
    anInner->ChangeChildren().Clear();
  }
  JtTest::MessageCatcher aMessages;
  const Opened aFile(aDir + "/cycle.jt");
  ASSERT_FALSE(aFile.Root.IsNull());
  EXPECT_FALSE(aFile.Model->GetStatus().IsFail());
  EXPECT_NE(std::find(aMessages.Texts().begin(), aMessages.Texts().end(),
                      "Warning! 2 reference(s) of the scene graph closing a cycle are ignored"),
            aMessages.Texts().end());
  ASSERT_EQ(aFile.Root->Children().Count(), 1);
  const quorvane::handle<JtNode_Group> anOuter = quorvane::handle<JtNode_Group>::DownCast(aFile.Root->Children()[0]);
  ASSERT_FALSE(anOuter.IsNull());
  ASSERT_EQ(anOuter->Children().Count(), 2);
  const quorvane::handle<JtNode_Group> anInner = quorvane::handle<JtNode_Group>::DownCast(anOuter->Children()[0]);
  ASSERT_FALSE(anInner.IsNull());
  EXPECT_TRUE(anInner->Children().IsEmpty());
  const JtNode_Base* aKept = dynamic_cast<const JtNode_Base*>(anOuter->Children()[1].get());
  ASSERT_NE(aKept, nullptr);
  EXPECT_EQ(std::string(aKept->Name().ToCString()), "Kept");
}
