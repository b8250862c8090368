#ifndef Fuzz_ShapeProperties_HeaderFile
#define Fuzz_ShapeProperties_HeaderFile

#include "../../bench/CmdBenchItem.h"
#include "Fuzz_Tools.hxx"

#include <CmdAppItem.h>
#include <CmdShapeProperties.h>
#include <TreeItem.h>
#include <TreeModel.h>
#include <ZelDocument.h>
#include <gmsh/GmshReader.h>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDF_Tool.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs_DocumentExplorer.hxx>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <unistd.h>

//! The properties sections on a document read from any bytes, shared by the
//! fuzz target fuzz_shape_properties and the replay of its corpus: bytes
//! starting "$MeshFormat" are read as a Gmsh file, others as B-Rep text; the
//! free shapes and their components are the tree's rows, all selected.
namespace Fuzz_ShapeProperties
{
  //! An application item of a document and a tree model, without a view.
  typedef CmdBenchItem Item;

  //! One item for the whole run, never destroyed: the kernel's and Qt's
  //! process-wide objects may go first at exit.
  inline Item& TheItem()
  {
    static Item* THE_ITEM = new Item();
    return *THE_ITEM;
  }

  //! Reads theData into a new document of TheItem(); false when nothing was read.
  inline bool Read(const std::uint8_t* theData, std::size_t theSize)
  {
    Item& anItem = TheItem();
    const std::string aText(reinterpret_cast<const char*>(theData), theSize);
    if (aText.rfind("$MeshFormat", 0) == 0)
    {
      static const std::string THE_PATH = "/tmp/fuzz_properties_" + std::to_string(long(::getpid())) + ".msh";
      if (std::FILE* aFile = std::fopen(THE_PATH.c_str(), "wb"))
      {
        std::fwrite(theData, 1, theSize, aFile);
        std::fclose(aFile);
      }
      static bool THE_IS_INIT = (GmshReader::StaticInit(), true);
      (void)THE_IS_INIT;
      quorvane::handle<GmshReader> aReader = new GmshReader();
      anItem.Doc = new ZelDocument(ZelDocument::CreateXCAFApp());
      aReader->SetDocument(anItem.Doc);
      aReader->perform(THE_PATH.c_str(), nullptr, false);
      anItem.Doc->SetMeshData();
      return true;
    }
    std::istringstream aStream(aText);
    TopoDS_Shape aShape;
    BRepTools::Read(aShape, aStream, BRep_Builder());
    if (aShape.IsNull())
      return false;
    anItem.Doc = new ZelDocument(ZelDocument::CreateXCAFApp());
    XCAFDoc_DocumentTool::ShapeTool(anItem.Doc->Document()->Main())->AddShape(aShape);
    return true;
  }

  //! The rows of the tree: the free shapes and their components.
  inline QModelIndexList MakeTree(Item& theItem)
  {
    TreeItem* aRoot = TreeItem::createEmptyRoot();
    const quorvane::handle<XCAFDoc_ShapeTool> aTool = XCAFDoc_DocumentTool::ShapeTool(theItem.Doc->Document()->Main());
    TDF_LabelSequence aFree;
    aTool->GetFreeShapes(aFree);
    for (TDF_LabelSequence::Iterator aTop(aFree); aTop.More(); aTop.Next())
    {
      const TCollection_AsciiString anEntry = TDF_Tool::Entry(aTop.Value());
      const TCollection_AsciiString anId = XCAFPrs_DocumentExplorer::DefineChildId(aTop.Value(), "");
      TreeItem* aTopItem = new TreeItem("top", "top", anEntry.ToCString(), new TCollection_HAsciiString(anId), aRoot);
      TDF_LabelSequence aComponents;
      XCAFDoc_ShapeTool::GetComponents(aTop.Value(), aComponents);
      for (TDF_LabelSequence::Iterator aComp(aComponents); aComp.More(); aComp.Next())
      {
        new TreeItem("part", "part", TDF_Tool::Entry(aComp.Value()).ToCString(),
                     new TCollection_HAsciiString(XCAFPrs_DocumentExplorer::DefineChildId(aComp.Value(), anId)),
                     aTopItem);
      }
    }
    theItem.Tree.changeRootItem(aRoot);
    QModelIndexList aRows;
    for (int aRow = 0; aRow < theItem.Tree.rowCount(QModelIndex()); ++aRow)
    {
      const QModelIndex aTop = theItem.Tree.index(aRow, 0, QModelIndex());
      aRows.append(aTop);
      for (int aSub = 0; aSub < theItem.Tree.rowCount(aTop); ++aSub)
        aRows.append(theItem.Tree.index(aSub, 0, aTop));
    }
    return aRows;
  }

  //! Reads theData and runs the seven sections on all rows, then on each
  //! top row alone. Null when all went well; else what went wrong.
  inline const char* Run(const std::uint8_t* theData, std::size_t theSize)
  {
    Item& anItem = TheItem();
    if (!Read(theData, theSize))
      return nullptr;
    const QModelIndexList aRows = MakeTree(anItem);
    const char* aFault = nullptr;
    const auto aSections = [&](const QModelIndexList& theSelection) {
      anItem.Tree.setSelectedTreeItems(theSelection, !theSelection.isEmpty());
      for (int aSection = CmdShapeProperties::Section_Location; aSection <= CmdShapeProperties::Section_Quantities;
           ++aSection)
      {
        quorvane::handle<CmdShapeProperties> aCmd =
          new CmdShapeProperties(&anItem, CmdShapeProperties::Section(aSection));
        aCmd->Perform();
        if (aCmd->Result().size() % 2 != 0)
          aFault = "a section made rows of odd length";
      }
    };
    aSections(aRows);
    if (!aRows.isEmpty())
      aSections({aRows.first()});
    anItem.Tree.setSelectedTreeItems(QModelIndexList(), false);
    anItem.Tree.changeRootItem(TreeItem::createEmptyRoot());
    // the item lives to the end of the run: no thread freeing a tree may be
    // starting when the process ends (it races Qt's own teardown)
    anItem.Tree.waitForReleases();
    return aFault;
  }
}

#endif
