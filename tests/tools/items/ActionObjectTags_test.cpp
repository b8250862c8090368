// The tags tool on the parts of a file read by the import road: the tags
// every selected part shares, adding (refused as a whole when a selected
// part carries the text), renaming, removing from the selected parts only,
// and tags of any text through a save and a reload.

#include <CmdAppFixture.h>

#include <ActionObjectTags.h>
#include <ExportTool.h>
#include <PmiController.h>
#include <PmiTagBoxes.h>

#include <TDF_Tool.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_NoteBalloon.hxx>

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace
{
  class ActionObjectTagsTest : public CmdAppFixture
  {
  protected:
    void SetUp() override
    {
      CmdAppFixture::SetUp();
      ASSERT_TRUE(ImportSample("obj/spider/spider.obj"));
      myParts = Owners();
      ASSERT_GE(myParts.size(), 3u);
      myTool.reset(new ActionObjectTags());
      myTool->setZelvora(&Zel());
    }

    void TearDown() override
    {
      myTool.reset();
      CmdAppFixture::TearDown();
    }

    //! Selects the parts of theIndexes in the view, in that order.
    void select(std::initializer_list<int> theIndexes)
    {
      Context()->ClearSelected(false);
      for (int anIndex : theIndexes)
        Context()->SetSelectedState(myParts[anIndex], true);
      myTool->onSelectionChanged();
    }

    quorvane::handle<XCAFDoc_NotesTool> notes() { return XCAFDoc_DocumentTool::NotesTool(Document()->Document()->Main()); }

    //! The texts of the balloons attached to part theIndex, sorted.
    QStringList tagsOf(int theIndex)
    {
      TDF_LabelSequence aNotes;
      notes()->GetNotes(myParts[theIndex]->Label()->Label, aNotes);
      QStringList aTexts;
      for (TDF_LabelSequence::Iterator anIter(aNotes); anIter.More(); anIter.Next())
      {
        const quorvane::handle<XCAFDoc_NoteBalloon> aBalloon = XCAFDoc_NoteBalloon::Get(anIter.Value());
        if (!aBalloon.IsNull())
          aTexts.append(QString::fromUtf8(TCollection_AsciiString(aBalloon->Comment()).ToCString()));
      }
      aTexts.sort();
      return aTexts;
    }

    QStringList rows()
    {
      QStringList aNames;
      for (const TagItem* anItem : myTool->Items())
        aNames.append(anItem->name());
      return aNames;
    }

    QString rowId(const QString& theName)
    {
      for (const TagItem* anItem : myTool->Items())
        if (anItem->name() == theName)
          return anItem->id();
      return QString();
    }

  protected:
    std::vector<quorvane::handle<CafShapeOwner>> myParts;
    std::unique_ptr<ActionObjectTags> myTool;
  };
} // namespace

TEST_F(ActionObjectTagsTest, NothingSelectedListsNothingAndAddsNothing)
{
  select({});
  QSignalSpy anItems(myTool.get(), &ActionObjectTags::itemsChanged);
  myTool->fillItems();
  EXPECT_EQ(anItems.count(), 1);
  EXPECT_TRUE(myTool->Items().isEmpty());
  myTool->addTag("front");
  EXPECT_TRUE(myTool->Items().isEmpty());
  EXPECT_EQ(notes()->NbNotes(), 0);
  EXPECT_TRUE(myTool->lastError().isEmpty());
}

// Two parts tagged "front" and one of them "left": the list of both shows
// only what they share; adding a text the second part carries already
// changes nothing at all, not even on the first part.
TEST_F(ActionObjectTagsTest, SharedTagsAndAnAddRefusedAsAWhole)
{
  select({0, 1});
  myTool->addTag("front");
  EXPECT_EQ(rows(), QStringList{"front"});
  select({1});
  myTool->addTag("left");
  select({0, 1});
  EXPECT_EQ(rows(), QStringList{"front"});
  EXPECT_EQ(tagsOf(0), QStringList{"front"});
  EXPECT_EQ(tagsOf(1), (QStringList{"front", "left"}));

  QSignalSpy anError(myTool.get(), &ActionBase::lastErrorChanged);
  myTool->addTag("left");
  EXPECT_EQ(myTool->lastError(), QString("Tag already exists"));
  EXPECT_GE(anError.count(), 1);
  EXPECT_EQ(tagsOf(0), QStringList{"front"}) << "the first part was tagged before the refusal";
  EXPECT_EQ(rows(), QStringList{"front"});
  EXPECT_EQ(notes()->NbNotes(), 2);

  // a text on an unselected part: the same note is attached, no second one made
  select({2});
  myTool->addTag("left");
  EXPECT_TRUE(myTool->lastError().isEmpty());
  EXPECT_EQ(notes()->NbNotes(), 2);
  EXPECT_EQ(tagsOf(2), QStringList{"left"});
}

// Renaming: to a listed name (its own included) refused, an unknown id
// refused, otherwise the note's text changes on every part carrying it.
// Removing detaches from the selected parts only; the note stays.
TEST_F(ActionObjectTagsTest, RenameAndRemove)
{
  select({0, 1});
  myTool->addTag("front");
  myTool->addTag("top");
  const QString aFront = rowId("front");
  ASSERT_FALSE(aFront.isEmpty());

  struct Case
  {
    const char* Id;
    const char* Text;
    bool IsDone;
    const char* Error;
  };
  const Case THE_CASES[] = {{"front", "front", false, "Tag already exists"},
                            {"front", "top", false, "Tag already exists"},
                            {"0:9:9", "aft", false, ""},
                            {"front", "aft", true, ""}};
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(testing::Message() << aCase.Id << " -> " << aCase.Text);
    const QString anId = QString(aCase.Id) == "front" ? aFront : QString(aCase.Id);
    EXPECT_EQ(myTool->editTag(anId, aCase.Text), aCase.IsDone);
    EXPECT_EQ(myTool->lastError(), QString(aCase.Error));
  }
  EXPECT_EQ(tagsOf(0), (QStringList{"aft", "top"}));
  EXPECT_EQ(tagsOf(1), (QStringList{"aft", "top"}));
  EXPECT_EQ(rows(), (QStringList{"aft", "top"}));

  // removed from part 0 alone: part 1 keeps it, the note stays
  select({0});
  QPointer<TagItem> aRow = myTool->Items().at(0);
  myTool->removeTag(aFront);
  EXPECT_EQ(tagsOf(0), QStringList{"top"});
  EXPECT_EQ(tagsOf(1), (QStringList{"aft", "top"}));
  EXPECT_EQ(notes()->NbNotes(), 2);
  EXPECT_EQ(rows(), QStringList{"top"});
  // the row leaves the list at once and is freed once the event loop turns
  ASSERT_FALSE(aRow.isNull());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(aRow.isNull());
  myTool->removeTag(aFront); // no row: nothing
  EXPECT_EQ(tagsOf(1), (QStringList{"aft", "top"}));
}

// Tags of any text, long ones too, come back unchanged from a saved document.
TEST_F(ActionObjectTagsTest, TagTextsSurviveSaveAndReload)
{
  const QString aLong = QString(10000, QChar(0x00E9));
  const QStringList aTexts{QString::fromUtf8("前 \xF0\x9F\x9A\x80 Ωmega"), aLong, "front"};
  select({0, 1});
  for (const QString& aText : aTexts)
    myTool->addTag(aText);
  select({2});
  myTool->addTag("left");

  for (const char* anExt : {"xml", "xbf"})
  {
    SCOPED_TRACE(anExt);
    QTemporaryDir aDir;
    const QString aPath = aDir.filePath(QString("tagged.") + anExt);
    ExportTool aTask(Document(), Context(), aPath, FileFormat_UNKNOWN, ZelExport::PartsFilter_All, new ProgressIndicator(-1));
    ASSERT_EQ(aTask.Perform(), TaskStatus_Completed);
    ASSERT_TRUE(Import(aPath));
    // the parts may come back in another order: found by what they carry
    myParts = Owners();
    QStringList aSorted = aTexts;
    aSorted.sort();
    std::vector<int> aTagged, aLeft;
    for (int anIndex = 0; anIndex < int(myParts.size()); ++anIndex)
    {
      const QStringList aTags = tagsOf(anIndex);
      if (aTags == aSorted)
        aTagged.push_back(anIndex);
      else if (aTags == QStringList{"left"})
        aLeft.push_back(anIndex);
      else
        EXPECT_TRUE(aTags.isEmpty()) << anIndex;
    }
    ASSERT_EQ(aTagged.size(), 2u);
    ASSERT_EQ(aLeft.size(), 1u);
    select({aTagged[0], aTagged[1]});
    QStringList aRows = rows();
    aRows.sort();
    EXPECT_EQ(aRows, aSorted);
    select({aLeft[0]});
    EXPECT_EQ(rows(), QStringList{"left"});
    EXPECT_EQ(notes()->NbNotes(), 4);
  }
}

// Two parts tagged "front", one "left": each tagged part shows a box of its
// tags, renamed and emptied with them; saved as XmlXCAF the document holds
// the two balloons and their three references (read by python3's own XML
// parser), and reloaded the tags and their boxes come back.
TEST_F(ActionObjectTagsTest, TagBoxesFollowTheTagsAndComeBackWithTheDocument)
{
  const quorvane::handle<PmiController> aPmi = Zel().ItemPmiController();
  auto aBoxText = [&](int theIndex) -> std::string {
    const quorvane::handle<TagPrs> aTag = PmiTagBoxes::FindTag(*aPmi, PmiTagBoxes::TagEntry(myParts[theIndex]));
    if (aTag.IsNull())
      return "-";
    EXPECT_TRUE(Context()->IsDisplayed(aTag)) << theIndex;
    return aTag->JoinedText().ToCString();
  };
  select({0, 1});
  myTool->addTag("front");
  select({2});
  myTool->addTag("left");
  EXPECT_EQ(aBoxText(0), "front");
  EXPECT_EQ(aBoxText(1), "front");
  EXPECT_EQ(aBoxText(2), "left");

  // renamed in the box of the selected part; the last tag removed takes the box away
  myTool->addTag("spare");
  EXPECT_EQ(aBoxText(2), "left\nspare");
  ASSERT_TRUE(myTool->editTag(rowId("spare"), "aft"));
  EXPECT_EQ(aBoxText(2), "left\naft");
  const quorvane::handle<TagPrs> aBox = PmiTagBoxes::FindTag(*aPmi, PmiTagBoxes::TagEntry(myParts[2]));
  myTool->removeTag(rowId("aft"));
  myTool->removeTag(rowId("left"));
  EXPECT_EQ(aBoxText(2), "-");
  EXPECT_FALSE(Context()->IsDisplayed(aBox));
  myTool->addTag("left");

  QTemporaryDir aDir;
  const QString aPath = aDir.filePath("tagged.xml");
  ExportTool aTask(Document(), Context(), aPath, FileFormat_UNKNOWN, ZelExport::PartsFilter_All, new ProgressIndicator(-1));
  ASSERT_EQ(aTask.Perform(), TaskStatus_Completed);
  QProcess aPython;
  aPython.start("python3", {QString(ZELVORA_TEST_DATA) + "/../tools/items/xml_balloons.py", aPath});
  ASSERT_TRUE(aPython.waitForFinished(60000));
  EXPECT_EQ(QString::fromUtf8(aPython.readAllStandardOutput()).trimmed(), QString("aft 0\nfront 2\nleft 1"))
    << QString::fromUtf8(aPython.readAllStandardError()).toStdString();

  ASSERT_TRUE(Import(aPath));
  myParts = Owners();
  int aNbFront = 0, aNbLeft = 0;
  for (int anIndex = 0; anIndex < int(myParts.size()); ++anIndex)
  {
    const std::string aText = aBoxText(anIndex);
    aNbFront += aText == "front" ? 1 : 0;
    aNbLeft += aText == "left" ? 1 : 0;
    EXPECT_TRUE(aText == "front" || aText == "left" || aText == "-") << aText;
  }
  EXPECT_EQ(aNbFront, 2);
  EXPECT_EQ(aNbLeft, 1);
}
