#ifndef CmdEditFixture_HeaderFile
#define CmdEditFixture_HeaderFile

// What the tests of the commands that change the assembly (copy, delete)
// share: a small assembly put into the item's document and presented as an
// import presents it, look-ups between rows, labels and owners, the tree
// compared with a fresh walk of the document, and written files read back.

#include "CmdAppFixture.h"

#include "../document/ZelDocTestTools.h"

#include <ExportTool.h>

#include <TDF_LabelSequence.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QProcess>
#include <QStandardPaths>

class CmdEditFixture : public CmdAppFixture
{
public:
  //! The assembly put into the document by BuildAssembly:
  //!   Top (free assembly)
  //!     TopSub1 -> Sub at (10, 0, 0)
  //!     TopSub2 -> Sub at (0, 20, 0)
  //!     TopPart -> PartA at (0, 0, 30)
  //!     TopC    -> PartC at (0, 0, 40)
  //!   Sub (assembly)
  //!     SubA -> PartA at (1, 0, 0)
  //!     SubB -> PartB
  //!   Lone (free part)
  //! Products are named after their fields; instances carry no name of their own.
  struct Assembly
  {
    TDF_Label PartA, PartB, PartC, Lone, Sub, Top;
    TDF_Label SubA, SubB, TopSub1, TopSub2, TopPart, TopC;
  };

  quorvane::handle<XCAFDoc_ShapeTool> ShapeTool() { return XCAFDoc_DocumentTool::ShapeTool(Document()->Document()->Main()); }

  Assembly BuildAssembly()
  {
    using namespace ZelDocTest;
    const quorvane::handle<XCAFDoc_ShapeTool> aTool = ShapeTool();
    Assembly a;
    a.Top = aTool->NewShape();
    a.Sub = aTool->NewShape();
    a.PartA = aTool->AddShape(MeshFace(0.0f), false);
    a.PartB = aTool->AddShape(MeshFace(2.0f), false);
    a.PartC = aTool->AddShape(MeshFace(4.0f), false);
    a.Lone = aTool->AddShape(MeshFace(6.0f), false);
    a.SubA = aTool->AddComponent(a.Sub, a.PartA, Translation(1.0, 0.0, 0.0));
    a.SubB = aTool->AddComponent(a.Sub, a.PartB, TopLoc_Location());
    a.TopSub1 = aTool->AddComponent(a.Top, a.Sub, Translation(10.0, 0.0, 0.0));
    a.TopSub2 = aTool->AddComponent(a.Top, a.Sub, Translation(0.0, 20.0, 0.0));
    a.TopPart = aTool->AddComponent(a.Top, a.PartA, Translation(0.0, 0.0, 30.0));
    a.TopC = aTool->AddComponent(a.Top, a.PartC, Translation(0.0, 0.0, 40.0));
    const std::pair<TDF_Label, const char*> aNames[] = {{a.Top, "Top"},     {a.Sub, "Sub"},     {a.PartA, "PartA"},
                                                        {a.PartB, "PartB"}, {a.PartC, "PartC"}, {a.Lone, "Lone"}};
    for (const auto& aName : aNames)
      TDataStd_Name::Set(aName.first, TCollection_ExtendedString(aName.second));
    for (const TDF_Label& anInstance : {a.SubA, a.SubB, a.TopSub1, a.TopSub2, a.TopPart, a.TopC})
      anInstance.ForgetAttribute(TDataStd_Name::GetID());
    aTool->UpdateAssemblies();
    Present();
    return a;
  }

  //! Builds the tree and the owners of the document's free shapes and shows
  //! them, as an import does, in place of what was shown.
  void Present()
  {
    Zel().InitDoc(false);
    TreeItem* aRoot = TreeItem::createEmptyRoot();
    NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>> anOwners;
    Zel().createPresentations(aRoot, anOwners, FreeShapes());
    for (NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>>::Iterator anIter(anOwners); anIter.More();
         anIter.Next())
    {
      Context()->EntityDisplay(anIter.Value());
    }
    Context()->PendingUpdatePerform();
    Tree().changeRootItem(aRoot);
  }

  NCollection_Sequence<TDF_Label> FreeShapes()
  {
    TDF_LabelSequence aFree;
    ShapeTool()->GetFreeShapes(aFree);
    NCollection_Sequence<TDF_Label> aLabels;
    for (TDF_LabelSequence::Iterator anIter(aFree); anIter.More(); anIter.Next())
      aLabels.Append(anIter.Value());
    return aLabels;
  }

  static QString EntryOf(const TDF_Label& theLabel) { return QString::fromLatin1(TDF_Tool::Entry(theLabel).ToCString()); }

  TDF_Label LabelOf(const QString& theEntry)
  {
    TDF_Label aLabel;
    TDF_Tool::Label(Document()->Document()->GetData(), TCollection_AsciiString(theEntry.toLatin1().constData()),
                    aLabel, false);
    return aLabel;
  }

  QString Entry(const QModelIndex& theRow) { return Tree().data(theRow, TreeModel::Role_Entry).toString(); }
  QString Product(const QModelIndex& theRow) { return Tree().getProductName(theRow); }

  //! The first row (depth first) whose node's own label is theLabel.
  QModelIndex RowOf(const TDF_Label& theLabel)
  {
    for (const QModelIndex& aRow : Rows())
    {
      if (Entry(aRow) == EntryOf(theLabel))
        return aRow;
    }
    return QModelIndex();
  }

  //! The product label a row stands for (its own label for a free shape).
  TDF_Label ProductOf(const QModelIndex& theRow)
  {
    TDF_Label aLabel = LabelOf(Entry(theRow));
    TDF_Label aReferred;
    return XCAFDoc_ShapeTool::GetReferredShape(aLabel, aReferred) ? aReferred : aLabel;
  }

  //! Owners in the view showing theProduct.
  int NbOwnersOf(const TDF_Label& theProduct)
  {
    int aNb = 0;
    for (const quorvane::handle<CafShapeOwner>& anOwner : Owners())
      aNb += anOwner->Label()->RefLabel == theProduct ? 1 : 0;
    return aNb;
  }

  //! Every row as depth, product name and entry, depth first.
  QStringList Outline(const QModelIndex& theParent = QModelIndex(), int theDepth = 0)
  {
    QStringList aLines;
    for (int aRow = 0; aRow < Tree().rowCount(theParent); ++aRow)
    {
      const QModelIndex anIndex = Tree().index(aRow, 0, theParent);
      aLines.append(QString("%1 %2 %3").arg(theDepth).arg(Product(anIndex), Entry(anIndex)));
      aLines.append(Outline(anIndex, theDepth + 1));
    }
    return aLines;
  }

  static QStringList Outline(const TreeItem* theItem, int theDepth)
  {
    QStringList aLines;
    for (const TreeItem* aChild : theItem->Children)
    {
      aLines.append(QString("%1 %2 %3").arg(theDepth).arg(aChild->ProductName, aChild->Entry));
      aLines.append(Outline(aChild, theDepth + 1));
    }
    return aLines;
  }

  //! Lines of an outline, one per row, for readable failures.
  static std::string Text(const QStringList& theLines) { return theLines.join("\n").toStdString(); }

  //! The outline a fresh walk of the document's free shapes gives.
  QStringList DocumentOutline()
  {
    std::unique_ptr<TreeItem> aRoot(TreeItem::createEmptyRoot());
    NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>> anOwners;
    Zel().createPresentations(aRoot.get(), anOwners, FreeShapes());
    return Outline(aRoot.get(), 0);
  }

  //! Writes the document through the export task; true when it completed.
  bool ExportTo(const QString& thePath)
  {
    ExportTool aTask(Document(), Context(), thePath, FileFormat_UNKNOWN, ZelExport::PartsFilter_All,
                     new ProgressIndicator(-1));
    return aTask.Perform() == TaskStatus_Completed;
  }

  //! What a python3 script prints about a JSON file (sys.argv[1], loaded as
  //! "data" with the json module); empty when python3 is missing or failed.
  static QString PythonJson(const QString& thePath, const QString& theScript)
  {
    const QString aPython = QStandardPaths::findExecutable("python3");
    if (aPython.isEmpty())
      return QString();
    QProcess aProcess;
    aProcess.start(aPython, {"-c", "import json, sys\ndata = json.load(open(sys.argv[1]))\n" + theScript, thePath});
    if (!aProcess.waitForFinished(60000) || aProcess.exitCode() != 0)
      return QString();
    return QString::fromUtf8(aProcess.readAllStandardOutput()).trimmed();
  }
};

#endif
