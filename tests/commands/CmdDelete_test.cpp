// Deleting rows of the assembly tree: what leaves the document, the view and
// the tree, what the toast names, and the cases with nothing to delete; the
// note being edited and PMI presentations picked in the view.

#include "CmdEditFixture.h"
#include "../measure/PmiTestPresentations.h"

#include <PmiController.h>
#include <Tavrix_Exchange.h>
#include <Tavrix_Info.h>
#include <Tavrix_LinearDimension.h>
#include <XCAFDoc_NotesTool.hxx>

#include <CmdDelete.h>

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>

#include <QTemporaryDir>

#include <functional>

namespace
{
  class CmdDeleteTest : public CmdEditFixture
  {
  public:
    bool Delete() { return Run(Zelvora::CmdId_CmdDelete); }
  };

  const char* const THE_GHOST_ENTRY = "0:1:1:9999";

  //! Rows of theOutline whose product is theName.
  int NbRowsNamed(const QStringList& theOutline, const QString& theName)
  {
    int aNb = 0;
    for (const QString& aLine : theOutline)
      aNb += aLine.section(' ', 1, 1) == theName ? 1 : 0;
    return aNb;
  }

  //! theOutline without the entries.
  QStringList Names(const QStringList& theOutline)
  {
    QStringList aNames;
    for (const QString& aLine : theOutline)
      aNames.append(aLine.section(' ', 0, 1));
    return aNames;
  }
}

// The tree road on the small assembly: the products of the selected rows go
// from the document with every instance of them, their owners leave the
// view, their rows the tree, and the tree stays what a fresh walk of the
// document gives. The toast names only rows that named a label.
TEST_F(CmdDeleteTest, SelectedRowsLeaveDocumentViewAndTree)
{
  typedef std::function<QModelIndexList(CmdDeleteTest&, const Assembly&)> Selector;
  const struct
  {
    const char* Name;
    Selector Select;
    std::vector<const char*> Gone;  //!< products no longer in the document
    std::vector<const char*> Kept;  //!< products still shown
    const char* Toast;
  } aCases[] = {
    {"one instance of a part used three times",
     [](CmdDeleteTest& t, const Assembly& a) { return QModelIndexList{t.RowOf(a.TopPart)}; },
     {"PartA"}, {"Top", "Sub", "PartB", "PartC", "Lone"}, "PartA have been removed"},
    {"an instance of a sub-assembly takes its parts and every instance",
     [](CmdDeleteTest& t, const Assembly& a) { return QModelIndexList{t.RowOf(a.TopSub1)}; },
     {"Sub", "PartA", "PartB"}, {"Top", "PartC", "Lone"}, "Sub have been removed"},
    {"a free part", [](CmdDeleteTest& t, const Assembly& a) { return QModelIndexList{t.RowOf(a.Lone)}; },
     {"Lone"}, {"Top", "Sub", "PartA", "PartB", "PartC"}, "Lone have been removed"},
    {"a free assembly", [](CmdDeleteTest& t, const Assembly& a) { return QModelIndexList{t.RowOf(a.Top)}; },
     {"Top", "Sub", "PartA", "PartB", "PartC"}, {"Lone"}, "Top have been removed"},
    {"names in selection order",
     [](CmdDeleteTest& t, const Assembly& a) { return QModelIndexList{t.RowOf(a.Lone), t.RowOf(a.TopC)}; },
     {"Lone", "PartC"}, {"Top", "Sub", "PartA", "PartB"}, "Lone, PartC have been removed"},
    {"a row naming no label is neither deleted nor named",
     [](CmdDeleteTest& t, const Assembly& a) {
       TreeItem* aRoot = t.Tree().rootItem();
       new TreeItem("Ghost", "Ghost", THE_GHOST_ENTRY, new TCollection_HAsciiString("0:1:1:9999."), aRoot);
       t.Tree().changeRootItem(aRoot);
       return QModelIndexList{t.Tree().index(aRoot->Children.size() - 1, 0), t.RowOf(a.Lone)};
     },
     {"Lone"}, {"Top", "Sub", "PartA", "PartB", "PartC"}, "Lone have been removed"},
    {"a product without a name gives the count",
     [](CmdDeleteTest& t, const Assembly& a) {
       a.PartB.ForgetAttribute(TDataStd_Name::GetID());
       const QModelIndex aRow = t.RowOf(a.SubB);
       t.Tree().setData(aRow, QString(), TreeModel::Role_ProductName);
       return QModelIndexList{t.RowOf(a.Lone), aRow};
     },
     {"Lone", "PartB"}, {"Top", "Sub", "PartA", "PartC"}, "2 part(s) have been removed"},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    Zel().InitDoc(true);
    const Assembly a = BuildAssembly();
    const std::map<QString, TDF_Label> aProducts = {{"Top", a.Top},     {"Sub", a.Sub},     {"PartA", a.PartA},
                                                    {"PartB", a.PartB}, {"PartC", a.PartC}, {"Lone", a.Lone}};
    SelectRows(aCase.Select(*this, a));
    Context()->SetSelectedState(Owners().front(), true);
    Toasts.clear();

    EXPECT_TRUE(Delete());
    ASSERT_EQ(Toasts.size(), 1u);
    EXPECT_EQ(Toasts[0], aCase.Toast);
    for (const char* aName : aCase.Gone)
    {
      SCOPED_TRACE(aName);
      EXPECT_FALSE(XCAFDoc_ShapeTool::IsShape(aProducts.at(aName))) << "still in the document";
      EXPECT_EQ(NbOwnersOf(aProducts.at(aName)), 0);
      EXPECT_EQ(NbRowsNamed(Outline(), aName), 0);
    }
    for (const char* aName : aCase.Kept)
    {
      SCOPED_TRACE(aName);
      const TDF_Label& aKept = aProducts.at(aName);
      EXPECT_TRUE(XCAFDoc_ShapeTool::IsShape(aKept));
      if (!XCAFDoc_ShapeTool::IsAssembly(aKept))
        EXPECT_GT(NbOwnersOf(aKept), 0);
    }
    QStringList aTree = Outline();
    aTree.removeAll(QString("0 Ghost ") + THE_GHOST_ENTRY);
    EXPECT_EQ(Text(aTree), Text(DocumentOutline())) << "the tree and the document disagree";
    EXPECT_EQ(Context()->NbSelected(), 0);
    EXPECT_TRUE(Tree().selectedTreeItems().isEmpty());
  }
}

// Thirty names pass a hundred characters: the toast gives their count.
TEST_F(CmdDeleteTest, ThirtyPartsAreCounted)
{
  const quorvane::handle<XCAFDoc_ShapeTool> aTool = ShapeTool();
  for (int aPart = 0; aPart < 30; ++aPart)
  {
    const TDF_Label aLabel = aTool->AddShape(ZelDocTest::MeshFace(float(aPart)), false);
    TDataStd_Name::Set(aLabel, TCollection_ExtendedString(QString("Part %1").arg(aPart).toUtf8().constData()));
  }
  Present();
  SelectRows(Rows());
  EXPECT_TRUE(Delete());
  ASSERT_EQ(Toasts.size(), 1u);
  EXPECT_EQ(Toasts[0], "30 part(s) have been removed");
  EXPECT_EQ(Tree().rowCount(), 0);
  EXPECT_TRUE(Owners().empty());
  EXPECT_TRUE(FreeShapes().IsEmpty());
}

// Nothing to act on: a toast says so, the result is 1 and nothing changes.
TEST_F(CmdDeleteTest, NothingToDelete)
{
  typedef std::function<void(CmdDeleteTest&, const Assembly&)> Setup;
  const struct
  {
    const char* Name;
    Setup Prepare;
    const char* Toast;
  } aCases[] = {
    {"no selection", [](CmdDeleteTest&, const Assembly&) {}, "Delete: nothing is selected"},
    {"rows of a previous tree",
     [](CmdDeleteTest& t, const Assembly&) {
       t.SelectRows(t.Rows());
       t.Present();
     },
     "Delete: nothing is selected"},
    {"no selected row names a label",
     [](CmdDeleteTest& t, const Assembly& a) {
       const QModelIndex aRow = t.RowOf(a.Lone);
       t.Tree().setData(aRow, "0:1:x:1", TreeModel::Role_Entry);
       t.SelectRows({aRow});
     },
     "Delete: nothing was deleted"},
    {"a shape selected in the view alone",
     [](CmdDeleteTest& t, const Assembly&) { t.Context()->SetSelectedState(t.Owners().front(), true); },
     "Delete: nothing was deleted"},
    {"two PMI presentations selected in the view",
     [](CmdDeleteTest& t, const Assembly&) {
       for (const char* anEntry : {"0:1:4:1", "0:1:4:2"})
       {
         const quorvane::handle<Tavrix_Dimension> aPrs = PmiTest::Dimension(anEntry);
         t.Context()->Display(aPrs, false);
         t.Zel().ItemPmiController()->myDimensions.Add(anEntry, aPrs);
         t.Context()->AddOrRemoveSelected(aPrs, false);
       }
     },
     "Delete: nothing was deleted"},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    Zel().InitDoc(true);
    Zel().ItemPmiController()->myDimensions.Clear();
    const Assembly a = BuildAssembly();
    aCase.Prepare(*this, a);
    const QStringList anOutline = Outline();
    const size_t aNbOwners = Owners().size();
    const int aNbLabels = TDF_Tool::NbLabels(Document()->Document()->GetData()->Root());
    const int aNbSelected = Context()->NbSelected();
    const QModelIndexList aSelection = Tree().selectedTreeItems();
    Toasts.clear();
    IETest::MessageRecorder aRecorder;

    EXPECT_FALSE(Delete());
    ASSERT_EQ(Toasts.size(), 1u);
    EXPECT_EQ(Toasts[0], aCase.Toast);
    EXPECT_TRUE(aRecorder.Texts().empty()) << aRecorder.Texts().front();
    EXPECT_EQ(Text(Outline()), Text(anOutline));
    EXPECT_EQ(Owners().size(), aNbOwners);
    EXPECT_EQ(TDF_Tool::NbLabels(Document()->Document()->GetData()->Root()), aNbLabels);
    EXPECT_EQ(Context()->NbSelected(), aNbSelected) << "the selections are left alone";
    EXPECT_EQ(Tree().selectedTreeItems(), aSelection);
    for (const TDF_Label& aProduct : {a.Top, a.Sub, a.PartA, a.PartB, a.PartC, a.Lone})
      EXPECT_TRUE(XCAFDoc_ShapeTool::IsShape(aProduct));
  }
}

// The engine: deleting one instance of a product used several times takes
// every row and owner of that product, the toast names it, and the written
// glTF and XBF hold nothing of it.
TEST_F(CmdDeleteTest, EngineInstanceOfASharedProduct)
{
  ASSERT_TRUE(ImportSample("gltf/2CylinderEngine.glb"));
  QModelIndex anInstance;
  TDF_Label aProduct;
  int aNbRows = 0;
  for (const QModelIndex& aRow : Rows())
  {
    const TDF_Label aRef = ProductOf(aRow);
    int aNbSame = 0;
    for (const QModelIndex& anOther : Rows())
      aNbSame += ProductOf(anOther) == aRef ? 1 : 0;
    if (aNbSame > 1 && XCAFDoc_ShapeTool::IsReference(LabelOf(Entry(aRow))) && !Product(aRow).isEmpty()
        && NbOwnersOf(aRef) > 0)
    {
      anInstance = aRow;
      aProduct = aRef;
      aNbRows = aNbSame;
      break;
    }
  }
  ASSERT_TRUE(anInstance.isValid()) << "no named product used twice";
  const QString aName = Product(anInstance);
  const size_t aNbOwners = Owners().size();
  const int aNbProductOwners = NbOwnersOf(aProduct);
  ASSERT_GE(aNbProductOwners, aNbRows);
  const int aNbAllRows = Rows().size();

  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  const QString aGltf = aDir.filePath("engine.gltf");
  const QString aScript =
    QString("print(sum(1 for n in data.get('nodes', []) if n.get('name') == '%1'), len(data['nodes']))").arg(aName);
  ASSERT_TRUE(ExportTo(aGltf));
  const QString aBefore = PythonJson(aGltf, aScript);
  ASSERT_FALSE(aBefore.isEmpty()) << "python3 could not read the glTF";
  ASSERT_GT(aBefore.section(' ', 0, 0).toInt(), 0) << "the product names no node";

  SelectRows({anInstance});
  Toasts.clear();
  EXPECT_TRUE(Delete());
  ASSERT_EQ(Toasts.size(), 1u);
  EXPECT_EQ(Toasts[0], aName + " have been removed");
  EXPECT_EQ(NbOwnersOf(aProduct), 0);
  EXPECT_EQ(Owners().size(), aNbOwners - size_t(aNbProductOwners));
  EXPECT_EQ(NbRowsNamed(Outline(), aName), 0);
  EXPECT_LE(Rows().size(), aNbAllRows - aNbRows);
  EXPECT_EQ(Text(Outline()), Text(DocumentOutline()));

  ASSERT_TRUE(ExportTo(aGltf));
  const QString anAfter = PythonJson(aGltf, aScript);
  ASSERT_FALSE(anAfter.isEmpty()) << "python3 could not read the glTF";
  EXPECT_EQ(anAfter.section(' ', 0, 0), "0");
  EXPECT_GT(anAfter.section(' ', 1, 1).toInt(), 0);
  EXPECT_LT(anAfter.section(' ', 1, 1).toInt(), aBefore.section(' ', 1, 1).toInt());

  const QStringList anOutline = Outline();
  const QString anXbf = aDir.filePath("engine.xbf");
  ASSERT_TRUE(ExportTo(anXbf));
  ASSERT_TRUE(Import(anXbf));
  EXPECT_EQ(NbRowsNamed(Outline(), aName), 0);
  EXPECT_EQ(Text(Names(Outline())), Text(Names(anOutline))) << "the tree and the reread document disagree";
}

// The note being edited goes first, even with tree rows selected; a PMI
// presentation selected alone in the view goes from the view, the
// controller and the document, also when its label is missing; two
// selected presentations delete nothing.
TEST_F(CmdDeleteTest, PmiAndNoteRoads)
{
  const Assembly a = BuildAssembly();
  const quorvane::handle<PmiController> aPmi = Zel().ItemPmiController();
  const quorvane::handle<XCAFDoc_NotesTool> aNotes = XCAFDoc_DocumentTool::NotesTool(Document()->Document()->Main());
  auto aNewNote = [&](const char* theText) {
    const TDF_Label aLabel = aNotes->CreateComment("", "", theText)->Label();
    aNotes->AddNote(aLabel, a.Lone);
    const quorvane::handle<Tavrix_Info> aNote = Document()->PmiExchange()->ParseNote(aLabel);
    Context()->Display(aNote, false);
    aPmi->myNotes.Add(TDF_Tool::Entry(aLabel), aNote);
    return aNote;
  };
  auto aNewDimension = [&](const char* theEntry) {
    const quorvane::handle<Tavrix_Dimension> aDim =
      new Tavrix_LinearDimension(theEntry, gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(10.0, 0.0, 0.0), Tavrix_TOD_Linear);
    Context()->Display(aDim, false);
    aPmi->myDimensions.Add(theEntry, aDim);
    return aDim;
  };

  const struct
  {
    const char* Name;
    std::function<std::vector<quorvane::handle<Tavrix_Presentation>>()> Prepare; //!< what should be deleted
    bool IsDeleted;
  } aCases[] = {
    {"note being edited, rows selected",
     [&] {
       const quorvane::handle<Tavrix_Info> aNote = aNewNote("edited");
       aPmi->myCurrentNote = aNote->Name();
       Zel().setNoteState(true);
       SelectRows({RowOf(a.Lone)});
       return std::vector<quorvane::handle<Tavrix_Presentation>>{aNote};
     },
     true},
    {"note selected in the view",
     [&] {
       const quorvane::handle<Tavrix_Info> aNote = aNewNote("picked");
       Context()->AddOrRemoveSelected(aNote, false);
       return std::vector<quorvane::handle<Tavrix_Presentation>>{aNote};
     },
     true},
    {"dimension without label",
     [&] {
       const quorvane::handle<Tavrix_Dimension> aDim = aNewDimension("0:1:4:999");
       Context()->AddOrRemoveSelected(aDim, false);
       return std::vector<quorvane::handle<Tavrix_Presentation>>{aDim};
     },
     true},
    {"two presentations selected",
     [&] {
       const quorvane::handle<Tavrix_Dimension> aDim = aNewDimension("0:1:4:998");
       const quorvane::handle<Tavrix_Info> aNote = aNewNote("kept");
       Context()->AddOrRemoveSelected(aDim, false);
       Context()->AddOrRemoveSelected(aNote, false);
       return std::vector<quorvane::handle<Tavrix_Presentation>>{aDim, aNote};
     },
     false},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    SelectRows({});
    Context()->ClearSelected(false);
    const std::vector<quorvane::handle<Tavrix_Presentation>> aPrs = aCase.Prepare();
    const int aNbNotesBefore = aNotes->NbNotes();
    EXPECT_EQ(Delete(), aCase.IsDeleted);
    for (const quorvane::handle<Tavrix_Presentation>& aOne : aPrs)
    {
      EXPECT_EQ(Context()->IsDisplayed(aOne), !aCase.IsDeleted);
      EXPECT_EQ(aPmi->myNotes.Contains(aOne->Name()) || aPmi->myDimensions.Contains(aOne->Name()), !aCase.IsDeleted);
    }
    if (aCase.IsDeleted && aPrs[0]->IsKind(QRV_TYPE(Tavrix_Info)))
    {
      EXPECT_EQ(aNotes->NbNotes(), aNbNotesBefore - 1) << "the note leaves the document";
      EXPECT_TRUE(aPmi->myCurrentNote.IsEmpty());
      EXPECT_FALSE(Zel().noteState());
    }
    EXPECT_TRUE(XCAFDoc_ShapeTool::IsShape(a.Lone)) << "the note goes first";
  }
}
