// Copying rows of the assembly tree: each copy is a new free assembly around
// the row's shape where it stands, shown and added at the end of the tree; a
// copied top-level row gives way to a first wrapper of its own.

#include "CmdEditFixture.h"

#include <CmdCopy.h>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

#include <QTemporaryDir>

#include <functional>

namespace
{
  class CmdCopyTest : public CmdEditFixture
  {
  public:
    bool Copy() { return Run(Zelvora::CmdId_CmdCopy); }

    //! The top-level rows.
    QModelIndexList TopRows()
    {
      QModelIndexList aRows;
      for (int aRow = 0; aRow < Tree().rowCount(); ++aRow)
        aRows.append(Tree().index(aRow, 0));
      return aRows;
    }

    //! The components of a free assembly, each as its referred product and location.
    std::vector<std::pair<TDF_Label, TopLoc_Location>> Components(const TDF_Label& theAssembly)
    {
      std::vector<std::pair<TDF_Label, TopLoc_Location>> aComponents;
      TDF_LabelSequence aLabels;
      XCAFDoc_ShapeTool::GetComponents(theAssembly, aLabels, false);
      for (TDF_LabelSequence::Iterator anIter(aLabels); anIter.More(); anIter.Next())
      {
        TDF_Label aReferred;
        XCAFDoc_ShapeTool::GetReferredShape(anIter.Value(), aReferred);
        aComponents.emplace_back(aReferred, XCAFDoc_ShapeTool::GetLocation(anIter.Value()));
      }
      return aComponents;
    }

    //! The box of what the row's path id places in the model.
    Bnd_Box BoxOf(const QModelIndex& theRow)
    {
      const TreeItem* anItem = static_cast<const TreeItem*>(theRow.internalPointer());
      Bnd_Box aBox;
      BRepBndLib::Add(Document()->FindShapeFromPathId(anItem->PathId->String()), aBox);
      return aBox;
    }

    void CopyTopLevelItem(const char* theSample);

    static void ExpectSameBox(const Bnd_Box& theExpected, const Bnd_Box& theActual)
    {
      ASSERT_FALSE(theExpected.IsVoid());
      ASSERT_FALSE(theActual.IsVoid());
      const double aTol = 1.0e-6 * (1.0 + std::sqrt(theExpected.SquareExtent()));
      EXPECT_NEAR(theExpected.CornerMin().Distance(theActual.CornerMin()), 0.0, aTol);
      EXPECT_NEAR(theExpected.CornerMax().Distance(theActual.CornerMax()), 0.0, aTol);
    }
  };

  bool IsAt(const TopLoc_Location& theLoc, double theX, double theY, double theZ)
  {
    return theLoc.Transformation().TranslationPart().IsEqual(gp_XYZ(theX, theY, theZ), 1.0e-12);
  }
}

// The copy's cases on the small assembly: new free assemblies, what each
// holds and where, the rows at the end of the tree, the rows and owners that
// stay, and a tree that a fresh walk of the document confirms.
TEST_F(CmdCopyTest, CopiesBecomeFreeAssemblies)
{
  typedef std::function<QModelIndexList(CmdCopyTest&, const Assembly&)> Selector;
  typedef std::function<void(CmdCopyTest&, const Assembly&, const TDF_LabelSequence&)> Check;
  const struct
  {
    const char* Name;
    Selector Select;
    std::vector<const char*> NewRows; //!< product names of the top-level rows added
    Check CheckNew;                   //!< given the new free shapes
  } aCases[] = {
    {"a nested component: one assembly at its absolute place, the component stays",
     [](CmdCopyTest& t, const Assembly& a) { return QModelIndexList{t.RowOf(a.SubA)}; },
     {"PartA"},
     [](CmdCopyTest& t, const Assembly& a, const TDF_LabelSequence& theNew) {
       const auto aParts = t.Components(theNew.First());
       ASSERT_EQ(aParts.size(), 1u);
       EXPECT_EQ(aParts[0].first, a.PartA);
       EXPECT_TRUE(IsAt(aParts[0].second, 11.0, 0.0, 0.0)); // TopSub1 then SubA
       EXPECT_TRUE(t.RowOf(a.SubA).isValid());
       EXPECT_TRUE(XCAFDoc_ShapeTool::IsReference(a.SubA));
     }},
    {"a top-level assembly: two wrappers in its place, none for itself",
     [](CmdCopyTest& t, const Assembly& a) { return QModelIndexList{t.RowOf(a.Top)}; },
     {"Top", "Top"},
     [](CmdCopyTest& t, const Assembly& a, const TDF_LabelSequence& theNew) {
       for (TDF_LabelSequence::Iterator anIter(theNew); anIter.More(); anIter.Next())
       {
         const auto aParts = t.Components(anIter.Value());
         ASSERT_EQ(aParts.size(), 1u);
         EXPECT_EQ(aParts[0].first, a.Top);
         EXPECT_TRUE(aParts[0].second.IsIdentity());
       }
       EXPECT_FALSE(XCAFDoc_ShapeTool::IsFree(a.Top));
     }},
    {"a parent and its child, each on its own",
     [](CmdCopyTest& t, const Assembly& a) { return QModelIndexList{t.RowOf(a.Top), t.RowOf(a.TopC)}; },
     {"Top", "Top", "PartC"},
     [](CmdCopyTest& t, const Assembly& a, const TDF_LabelSequence& theNew) {
       const TDF_Label aProducts[] = {a.Top, a.Top, a.PartC};
       int anIndex = 0;
       for (TDF_LabelSequence::Iterator anIter(theNew); anIter.More(); anIter.Next(), ++anIndex)
       {
         const auto aParts = t.Components(anIter.Value());
         ASSERT_EQ(aParts.size(), 1u) << "the parent's wrappers hold the parent alone";
         EXPECT_EQ(aParts[0].first, aProducts[anIndex]);
       }
     }},
    {"a product without a name: wrappers without a name",
     [](CmdCopyTest& t, const Assembly& a) {
       a.PartC.ForgetAttribute(TDataStd_Name::GetID());
       t.Present();
       return QModelIndexList{t.RowOf(a.TopC)};
     },
     {""},
     [](CmdCopyTest&, const Assembly&, const TDF_LabelSequence& theNew) {
       EXPECT_FALSE(theNew.First().IsAttribute(TDataStd_Name::GetID()));
     }},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    Zel().InitDoc(true);
    const Assembly a = BuildAssembly();
    const TDF_LabelSequence anOldFree = [this] {
      TDF_LabelSequence aFree;
      ShapeTool()->GetFreeShapes(aFree);
      return aFree;
    }();
    const int aNbTop = Tree().rowCount();
    const size_t aNbOwners = Owners().size();
    SelectRows(aCase.Select(*this, a));
    Context()->SetSelectedState(Owners().front(), true);

    EXPECT_TRUE(Copy());
    TDF_LabelSequence aNew;
    {
      TDF_LabelSequence aFree;
      ShapeTool()->GetFreeShapes(aFree);
      for (TDF_LabelSequence::Iterator anIter(aFree); anIter.More(); anIter.Next())
      {
        bool isOld = false;
        for (TDF_LabelSequence::Iterator anOld(anOldFree); anOld.More() && !isOld; anOld.Next())
          isOld = anOld.Value() == anIter.Value();
        if (!isOld)
          aNew.Append(anIter.Value());
      }
    }
    ASSERT_EQ(aNew.Length(), int(aCase.NewRows.size()));
    for (TDF_LabelSequence::Iterator anIter(aNew); anIter.More(); anIter.Next())
      EXPECT_TRUE(XCAFDoc_ShapeTool::IsAssembly(anIter.Value()));
    aCase.CheckNew(*this, a, aNew);

    const QModelIndexList aTop = TopRows();
    const int aNbDropped = aNbTop + int(aCase.NewRows.size()) - aTop.size();
    ASSERT_GE(aTop.size(), int(aCase.NewRows.size()));
    for (size_t anIndex = 0; anIndex < aCase.NewRows.size(); ++anIndex)
    {
      const QModelIndex aRow = aTop.at(aTop.size() - int(aCase.NewRows.size()) + int(anIndex));
      EXPECT_EQ(Product(aRow), aCase.NewRows[anIndex]);
      EXPECT_EQ(Entry(aRow), EntryOf(aNew.Value(int(anIndex) + 1)));
      EXPECT_EQ(aRow.row(), aTop.size() - int(aCase.NewRows.size()) + int(anIndex));
    }
    // owners: those of a dropped top-level row were replaced by its first wrapper's
    EXPECT_GE(Owners().size(), aNbOwners);
    EXPECT_EQ(aNbDropped, XCAFDoc_ShapeTool::IsFree(a.Top) ? 0 : 1);
    EXPECT_EQ(Text(Outline()), Text(DocumentOutline())) << "the tree and the document disagree";
    EXPECT_EQ(Context()->NbSelected(), 0);
    EXPECT_TRUE(Tree().selectedTreeItems().isEmpty());
  }
}

// Copying the free shape 0:1:1:1 keeps the owners of 0:1:1:10 in the view:
// a path id covers only its own node and those below it.
TEST_F(CmdCopyTest, TenthFreeShapeKeepsItsOwners)
{
  const quorvane::handle<XCAFDoc_ShapeTool> aTool = ShapeTool();
  std::vector<TDF_Label> aParts;
  for (int aPart = 0; aPart < 10; ++aPart)
    aParts.push_back(aTool->AddShape(ZelDocTest::MeshFace(float(aPart)), false));
  ASSERT_EQ(EntryOf(aParts[0]), "0:1:1:1");
  ASSERT_EQ(EntryOf(aParts[9]), "0:1:1:10");
  Present();
  SelectRows({RowOf(aParts[0])});
  EXPECT_TRUE(Copy());
  EXPECT_EQ(NbOwnersOf(aParts[9]), 1);
  EXPECT_EQ(NbOwnersOf(aParts[0]), 2) << "one owner per wrapper";
  EXPECT_EQ(Tree().rowCount(), 11);
}

// Nothing to act on: a toast says so, the result is 1 and nothing changes.
TEST_F(CmdCopyTest, NothingToCopy)
{
  typedef std::function<void(CmdCopyTest&)> Setup;
  const struct
  {
    const char* Name;
    Setup Prepare;
    const char* Toast;
  } aCases[] = {
    {"no selection", [](CmdCopyTest&) {}, "Copy: nothing is selected"},
    {"rows of a previous tree",
     [](CmdCopyTest& t) {
       t.SelectRows(t.Rows());
       t.Present();
     },
     "Copy: nothing is selected"},
    {"rows that stand for no node",
     [](CmdCopyTest& t) {
       TreeItem* aRoot = t.Tree().rootItem();
       new TreeItem("No id", "No id", "0:1:1:1", quorvane::handle<TCollection_HAsciiString>(), aRoot);
       new TreeItem("Lost", "Lost", "0:1:1:999", new TCollection_HAsciiString("0:1:1:999."), aRoot);
       t.Tree().changeRootItem(aRoot);
       t.SelectRows({t.Tree().index(aRoot->Children.size() - 2, 0), t.Tree().index(aRoot->Children.size() - 1, 0)});
       t.Context()->SetSelectedState(t.Owners().front(), true);
     },
     "Copy: nothing was copied"},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    Zel().InitDoc(true);
    BuildAssembly();
    aCase.Prepare(*this);
    const QStringList anOutline = Outline();
    const int aNbFree = FreeShapes().Length();
    const int aNbSelected = Context()->NbSelected();
    const QModelIndexList aSelection = Tree().selectedTreeItems();
    Toasts.clear();
    EXPECT_FALSE(Copy());
    ASSERT_EQ(Toasts.size(), 1u);
    EXPECT_EQ(Toasts[0], aCase.Toast);
    EXPECT_EQ(Text(Outline()), Text(anOutline));
    EXPECT_EQ(FreeShapes().Length(), aNbFree);
    EXPECT_EQ(Context()->NbSelected(), aNbSelected) << "the selections are left alone";
    EXPECT_EQ(Tree().selectedTreeItems(), aSelection);
  }
}

// The engine: copying a nested component adds one top-level assembly whose
// box is the component's; the written glTF has one more root node.
TEST_F(CmdCopyTest, EngineNestedComponent)
{
  ASSERT_TRUE(ImportSample("gltf/2CylinderEngine.glb"));
  QModelIndex aNested;
  for (const QModelIndex& aRow : Rows())
  {
    if (aRow.parent().isValid() && Tree().rowCount(aRow) > 0)
    {
      aNested = aRow;
      break;
    }
  }
  ASSERT_TRUE(aNested.isValid()) << "no nested sub-assembly";
  const Bnd_Box aBox = BoxOf(aNested);
  const QString aName = Product(aNested);
  const int aNbTop = Tree().rowCount();
  const int aNbRowsBelow = Rows(aNested).size();

  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  const QString aGltf = aDir.filePath("engine.gltf");
  const QString aScript = "print(len(data['scenes'][data.get('scene', 0)]['nodes']))";
  ASSERT_TRUE(ExportTo(aGltf));
  const int aNbRootsBefore = PythonJson(aGltf, aScript).toInt();
  ASSERT_GT(aNbRootsBefore, 0) << "python3 could not read the glTF";

  SelectRows({aNested});
  EXPECT_TRUE(Copy());
  ASSERT_EQ(Tree().rowCount(), aNbTop + 1);
  const QModelIndex aCopy = Tree().index(aNbTop, 0);
  EXPECT_EQ(Product(aCopy), aName);
  ASSERT_EQ(Tree().rowCount(aCopy), 1);
  EXPECT_EQ(Rows(aCopy).size(), aNbRowsBelow + 1);
  ExpectSameBox(aBox, BoxOf(aCopy));
  ExpectSameBox(aBox, BoxOf(aNested));

  ASSERT_TRUE(ExportTo(aGltf));
  EXPECT_EQ(PythonJson(aGltf, aScript).toInt(), aNbRootsBefore + 1);
}

// A 3MF build item: copying a top-level item leaves two new items named like
// it and none for the original; the tree and the reread XBF agree.
void CmdCopyTest::CopyTopLevelItem(const char* theSample)
{
  ASSERT_TRUE(ImportSample(theSample));
  ASSERT_GT(Tree().rowCount(), 0);
  const QModelIndex anItem = Tree().index(0, 0);
  const QString aName = Product(anItem);
  const QString anEntry = Entry(anItem);
  const int aNbTop = Tree().rowCount();
  const int aNbBelow = Rows(anItem).size();

  SelectRows({anItem});
  EXPECT_TRUE(Copy());
  ASSERT_EQ(Tree().rowCount(), aNbTop + 1);
  for (const QModelIndex& aRow : TopRows())
    EXPECT_NE(Entry(aRow), anEntry) << "the original keeps a top-level row";
  for (int aRow = aNbTop - 1; aRow <= aNbTop; ++aRow)
  {
    const QModelIndex aCopy = Tree().index(aRow, 0);
    EXPECT_EQ(Product(aCopy), aName);
    EXPECT_EQ(Rows(aCopy).size(), aNbBelow + 1);
  }
  const QStringList anOutline = Outline();
  EXPECT_EQ(Text(anOutline), Text(DocumentOutline()));

  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  const QString anXbf = aDir.filePath("copied.xbf");
  ASSERT_TRUE(ExportTo(anXbf));
  ASSERT_TRUE(Import(anXbf));
  EXPECT_EQ(Text(Outline()), Text(anOutline)) << "the tree and the reread document disagree";
}

TEST_F(CmdCopyTest, TopLevelItemOf3mf)
{
  CopyTopLevelItem("3mf/box.3mf");
}

// Enabled by a 3MF reader of the production extension: the import road of
// this build cannot read build items whose components lie in other model parts.
TEST_F(CmdCopyTest, DISABLED_TopLevelItemOf3mfProductionComponents)
{
  CopyTopLevelItem("3mf/production_components.3mf");
}
