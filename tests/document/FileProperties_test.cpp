#include <FileProperties.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
  std::vector<std::string> keysInOrder(const FileProperties& theProps)
  {
    std::vector<std::string> aKeys;
    for (int anIndex = 1; anIndex <= theProps.Extent(); ++anIndex)
      aKeys.push_back(theProps.FindKey(anIndex).ToCString());
    return aKeys;
  }

  std::string valueOf(const FileProperties& theProps, const char* theKey)
  {
    const quorvane::handle<TCollection_HAsciiString>& aValue = theProps.FindFromKey(theKey);
    return aValue.IsNull() ? std::string("<null>") : std::string(aValue->ToCString());
  }
}

TEST(FilePropertiesTest, SetValueKeepsFirstPositionAndStoresANewString)
{
  quorvane::handle<FileProperties> aProps = new FileProperties();
  aProps->SetValue(FileProperty::THE_AUTHOR_ID, "first");
  aProps->SetValue(FileProperty::THE_COMMENTS_ID, "note");
  const quorvane::handle<TCollection_HAsciiString> aFirstValue = aProps->FindFromKey(FileProperty::THE_AUTHOR_ID);
  aProps->SetValue(FileProperty::THE_AUTHOR_ID, "second");

  EXPECT_EQ(keysInOrder(*aProps), (std::vector<std::string>{"Author", "Comments"}));
  EXPECT_EQ(valueOf(*aProps, "Author"), "second");
  // A holder of the old value keeps seeing the old text.
  EXPECT_STREQ(aFirstValue->ToCString(), "first");
}

TEST(FilePropertiesTest, AppendToProperty)
{
  struct Case
  {
    const char* Name;
    std::vector<std::string> Appends; // "" entries append empty values
    bool StartEmpty;                  // the key is present with an empty value first
    const char* Expected;
  };
  const Case aCases[] = {
    {"absent key is added", {"/a.stl"}, false, "/a.stl"},
    {"two paths one a line, first first", {"/a.stl", "/b.stl"}, false, "/a.stl\n/b.stl"},
    {"empty value changes nothing", {"/a.stl", ""}, false, "/a.stl"},
    {"empty old value gets no leading separator", {"/a.stl"}, true, "/a.stl"},
    {"three items", {"x", "y", "z"}, false, "x\ny\nz"},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    FileProperties aProps;
    if (aCase.StartEmpty)
      aProps.SetValue(FileProperty::THE_FILENAME_ID, "");
    for (const std::string& aValue : aCase.Appends)
      aProps.AppendToProperty(FileProperty::THE_FILENAME_ID, aValue.c_str(), "\n");
    ASSERT_EQ(aProps.Extent(), 1);
    EXPECT_EQ(valueOf(aProps, FileProperty::THE_FILENAME_ID), aCase.Expected);
  }
}

TEST(FilePropertiesTest, AppendToNullValueReplacesIt)
{
  FileProperties aProps;
  aProps.Add(FileProperty::THE_COMMENTS_ID, quorvane::handle<TCollection_HAsciiString>());
  aProps.AppendToProperty(FileProperty::THE_COMMENTS_ID, "text", "\n");
  EXPECT_EQ(valueOf(aProps, FileProperty::THE_COMMENTS_ID), "text");
}

TEST(FilePropertiesTest, ReadOnlyKeys)
{
  const NCollection_Map<TCollection_AsciiString, TCollection_AsciiString>& aMap = FileProperties::ReadOnlyMap();
  EXPECT_EQ(aMap.Extent(), 5);
  for (const char* aKey : {"File path", "Pre-processor", "Overall nodes number", "Overall elements number", "Nb. LODs"})
    EXPECT_TRUE(aMap.Contains(aKey)) << aKey;
  for (const char* aKey : {"Comments", "Author", "Originating system", "Organization"})
    EXPECT_FALSE(aMap.Contains(aKey)) << aKey;
  EXPECT_EQ(&aMap, &FileProperties::ReadOnlyMap());
}

TEST(FilePropertiesTest, RegisteredType)
{
  quorvane::handle<Standard_Transient> aProps = new FileProperties();
  EXPECT_STREQ(aProps->DynamicType()->Name(), "FileProperties");
  EXPECT_TRUE(FileProperty::THE_EMPTY_STRING.IsEmpty());
}
