// Body of the DXF fuzz target, shared with the ordinary suite that replays
// its corpus (tests/dxf).
#ifndef Fuzz_Dxf_HeaderFile
#define Fuzz_Dxf_HeaderFile

#include <DXFCAFControl_Reader.h>
#include <DxfData_TranslateMText.h>
#include <DxfEnt_Text.h>
#include <DXFCAFControl_Writer.h>
#include <DxfControl_Controller.h>
#include <DxfFile.h>
#include <DxfFile_RWDxfFile.h>
#include <DxfFile_WorkLibrary.h>
#include <DxfSection_Model.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Interface_Static.hxx>
#include <Poly_Triangulation.hxx>
#include <Quantity_Color.hxx>
#include <Standard_Failure.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Ax1.hxx>
#include <gp_Circ.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XSControl_WorkSession.hxx>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

namespace Fuzz_Dxf
{
  //! Reads the bytes as a DXF file, dumps the whole file at the deepest
  //! level, then writes it and reads and writes the result twice: 0 when
  //! the last two texts are the same, 1 otherwise (the ordinary suite asks
  //! it of the corpus).
  inline int ReadModel(const std::uint8_t* theData, std::size_t theSize)
  {
    DxfFile::Init();
    const std::string aBytes(reinterpret_cast<const char*>(theData), theSize);
    const char aDelimiter = DxfFile_WorkLibrary::ChooseDelimiter(aBytes.c_str(), aBytes.size());
    std::istringstream aStream(aBytes);
    const quorvane::handle<DxfSection_Model> aModel = new DxfSection_Model();
    DxfFile_WorkLibrary::ReadModel(aStream, aDelimiter, aModel);
    std::ostringstream aDump;
    DxfFile_RWDxfFile::Dump(aDump, aModel->FileRecord, 4);
    std::ostringstream aWritten;
    DxfFile_WorkLibrary::WriteModel(aWritten, aModel);
    std::istringstream aBack(aWritten.str());
    const quorvane::handle<DxfSection_Model> aReread = new DxfSection_Model();
    DxfFile_WorkLibrary::ReadModel(aBack, '\n', aReread);
    std::ostringstream aRewritten;
    DxfFile_WorkLibrary::WriteModel(aRewritten, aReread);
    std::istringstream aThird(aRewritten.str());
    const quorvane::handle<DxfSection_Model> aThirdModel = new DxfSection_Model();
    DxfFile_WorkLibrary::ReadModel(aThird, '\n', aThirdModel);
    std::ostringstream aThirdText;
    DxfFile_WorkLibrary::WriteModel(aThirdText, aThirdModel);
    return aThirdText.str() == aRewritten.str() ? 0 : 1;
  }

  //! Bytes a drawing may hold in a campaign of the import: larger inputs
  //! only repeat what small ones reach.
  constexpr std::size_t THE_MAX_IMPORT_SIZE = 64 * 1024;

  //! Reads the bytes as a DXF file and transfers it into a new document:
  //! the number of free shapes made (0 for nothing to import).
  inline int ImportText(const std::string& theBytes)
  {
    DXFCAFControl_Reader aReader;
    const quorvane::handle<DxfSection_Model> aModel = new DxfSection_Model();
    std::istringstream aStream(theBytes);
    DxfFile_WorkLibrary::ReadModel(aStream, DxfFile_WorkLibrary::ChooseDelimiter(theBytes.c_str(), theBytes.size()), aModel);
    aReader.WS()->SetModel(aModel, Standard_True);
    aReader.WS()->InitTransferReader(4);
    const quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
    XCAFDoc_DocumentTool::Set(aDocument->Main());
    int aNbShapes = 0;
    if (aReader.Transfer(aDocument))
    {
      TDF_LabelSequence aFree;
      XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->GetFreeShapes(aFree);
      aNbShapes = aFree.Length();
    }
    aReader.WS()->ClearData(7);
    aDocument->Close();
    return aNbShapes;
  }

  inline int ImportDocument(const std::uint8_t* theData, std::size_t theSize)
  {
    if (theSize > THE_MAX_IMPORT_SIZE)
      return 0;
    return ImportText(std::string(reinterpret_cast<const char*>(theData), theSize));
  }

  //! Bytes of a paragraph text in a campaign: every glyph costs its faces.
  constexpr std::size_t THE_MAX_MTEXT_SIZE = 4096;

  //! Lays any bytes out as a paragraph text: the first byte picks the
  //! attachment point, wrapping and the multileader form, the bytes up to
  //! the first NUL name the style's font and the rest is the text with its
  //! codes. 1 when something is drawn.
  inline int DrawMText(const std::uint8_t* theData, std::size_t theSize)
  {
    if (theSize < 1 || theSize > THE_MAX_MTEXT_SIZE)
      return 0;
    DxfFile::Init();
    const quorvane::handle<DxfData_TransferContext> aContext =
      new DxfData_TransferContext(quorvane::handle<Transfer_TransientProcess>(new Transfer_TransientProcess(10)));
    const std::string aBytes(reinterpret_cast<const char*>(theData) + 1, theSize - 1);
    const std::size_t aNul = aBytes.find('\0');
    DxfData_MTextFrame aFrame;
    aFrame.Style.PrimaryFont = aNul == std::string::npos ? "times" : aBytes.substr(0, aNul).c_str();
    aFrame.Style.H = aFrame.Style.S = aFrame.RecordHeight = 2.5;
    aFrame.AttachPoint = theData[0] % 10;
    aFrame.RectWidth = (theData[0] & 16) != 0 ? 20.0 : 0.0;
    aFrame.IsLeaderText = (theData[0] & 32) != 0;
    double aLineMinimum = -2.5;
    const TopoDS_Shape aShape = DxfData_TranslateMText::ParseAndDraw(
      aContext, new DxfEnt_MText(), aNul == std::string::npos ? aBytes : aBytes.substr(aNul + 1), aFrame, aLineMinimum);
    return aShape.IsNull() ? 0 : 1;
  }

  //! Reads the bytes in turn; zeros past the end.
  struct ByteSource
  {
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t Next = 0;
    bool More() const { return Next < Size; }
    int Byte() { return Next < Size ? Data[Next++] : 0; }
    //! A coordinate from -64 to 63.5 in halves.
    double Coordinate() { return (Byte() - 128) / 2.0; }
    gp_Pnt Point() { return gp_Pnt(Coordinate(), Coordinate(), Coordinate()); }
  };

  //! A location from the bytes: a translation, a turn, a uniform scale
  //! (negative ones included) or a mirror.
  inline TopLoc_Location LocationOf(ByteSource& theBytes)
  {
    gp_Trsf aTrsf;
    const int aKind = theBytes.Byte() % 5;
    if (aKind == 1)
      aTrsf.SetTranslation(gp_Vec(theBytes.Point().XYZ()));
    else if (aKind == 2)
    {
      const gp_XYZ anAxis = theBytes.Point().XYZ();
      if (anAxis.Modulus() > 1e-3)
        aTrsf.SetRotation(gp_Ax1(gp_Pnt(), gp_Dir(anAxis)), theBytes.Byte() * M_PI / 64.0);
    }
    else if (aKind == 3)
      aTrsf.SetScale(gp_Pnt(), theBytes.Coordinate() / 8.0 + (theBytes.Byte() % 2 == 0 ? 0.01 : -0.01));
    else if (aKind == 4)
      aTrsf.SetMirror(gp_Ax2(gp_Pnt(), gp_Dir(0, 0, 1)));
    return aTrsf.Form() == gp_Identity ? TopLoc_Location() : TopLoc_Location(aTrsf);
  }

  //! One shape of the bytes: an edge, an arc, a box, a polygon face, a mesh
  //! face or an empty compound; null when the kernel refuses the values.
  inline TopoDS_Shape ShapeOf(ByteSource& theBytes)
  {
    switch (theBytes.Byte() % 6)
    {
      case 0: return BRepBuilderAPI_MakeEdge(theBytes.Point(), theBytes.Point()).Shape();
      case 1:
      {
        const gp_Pnt aCentre = theBytes.Point();
        const gp_XYZ anAxis = theBytes.Point().XYZ();
        const double aRadius = theBytes.Byte() / 4.0;
        if (anAxis.Modulus() < 1e-3)
          return TopoDS_Shape();
        return BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(aCentre, gp_Dir(anAxis)), aRadius), 0.0, theBytes.Byte() * M_PI / 64.0)
          .Shape();
      }
      case 2: return BRepPrimAPI_MakeBox(theBytes.Byte() + 1.0, theBytes.Byte() / 8.0, theBytes.Byte() + 0.5).Shape();
      case 3:
      {
        BRepBuilderAPI_MakePolygon aPolygon;
        for (int aCorner = 3 + theBytes.Byte() % 3; aCorner > 0; --aCorner)
          aPolygon.Add(gp_Pnt(theBytes.Coordinate(), theBytes.Coordinate(), 0.0));
        aPolygon.Close();
        return aPolygon.IsDone() ? BRepBuilderAPI_MakeFace(aPolygon.Wire(), Standard_True).Shape() : TopoDS_Shape();
      }
      case 4:
      {
        const int aNbNodes = 3 + theBytes.Byte() % 8, aNbTriangles = 1 + theBytes.Byte() % 8;
        const quorvane::handle<Poly_Triangulation> aMesh = new Poly_Triangulation(aNbNodes, aNbTriangles, Standard_False);
        for (int aNode = 1; aNode <= aNbNodes; ++aNode)
          aMesh->SetNode(aNode, theBytes.Point());
        for (int aTriangle = 1; aTriangle <= aNbTriangles; ++aTriangle)
          aMesh->SetTriangle(aTriangle, Poly_Triangle(1 + theBytes.Byte() % aNbNodes, 1 + theBytes.Byte() % aNbNodes,
                                                      1 + theBytes.Byte() % aNbNodes));
        TopoDS_Face aFace;
        BRep_Builder().MakeFace(aFace, aMesh);
        return aFace;
      }
      default:
      {
        TopoDS_Compound anEmpty;
        BRep_Builder().MakeCompound(anEmpty);
        return anEmpty;
      }
    }
  }

  //! Builds a small document from the bytes (shapes, placed copies in
  //! compounds, names, colours, layers), writes it as DXF of a version the
  //! bytes choose and reads the text back, as records and through the
  //! drawing reader: the number of records read (0 when nothing was
  //! written); theNbShapes, when given, the free shapes the reader made.
  inline int WriteDocument(const std::uint8_t* theData, std::size_t theSize, std::string* theText = nullptr,
                           int* theNbShapes = nullptr)
  {
    if (theSize > 4096)
      return 0;
    DxfControl_Controller::Init();
    ByteSource aBytes{ theData, theSize };
    static const char* const THE_VERSIONS[] = { "R12", "R14", "R2000", "R2010" };
    const int aSettings = aBytes.Byte();
    Interface_Static::SetCVal("write.dxf.version", THE_VERSIONS[aSettings % 4]);
    // Solids, shells and faces as embedded ACIS bodies, or through their faces.
    const int anAcisMode = Interface_Static::IVal("write.dxf.acis.mode");
    Interface_Static::SetIVal("write.dxf.acis.mode", (aSettings / 4) % 2);
    const quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
    XCAFDoc_DocumentTool::Set(aDocument->Main());
    const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(aDocument->Main());
    TopoDS_Compound aParts;
    BRep_Builder().MakeCompound(aParts);
    TDF_Label aLast;
    for (int aStep = 0; aStep < 64 && aBytes.More(); ++aStep)
    {
      try
      {
        const int anOp = aBytes.Byte() % 5;
        if (anOp == 0)
        {
          const TopoDS_Shape aShape = ShapeOf(aBytes);
          if (!aShape.IsNull())
          {
            BRep_Builder().Add(aParts, aShape);
            aLast = aShapes->AddShape(aShape, Standard_False);
          }
        }
        else if (anOp == 1 && aParts.NbChildren() > 0)
        {
          // The parts so far, placed again: shared shapes and nested blocks.
          TopoDS_Compound anOuter;
          BRep_Builder().MakeCompound(anOuter);
          BRep_Builder().Add(anOuter, aParts.Moved(LocationOf(aBytes)));
          BRep_Builder().Add(anOuter, aParts.Moved(LocationOf(aBytes)));
          aLast = aShapes->AddShape(anOuter, Standard_True);
        }
        else if (anOp == 2 && !aLast.IsNull())
        {
          TCollection_ExtendedString aName;
          for (int aLength = aBytes.Byte() % 24; aLength > 0; --aLength)
            aName += static_cast<Standard_ExtCharacter>(aBytes.Byte() * 7);
          TDataStd_Name::Set(aLast, aName);
        }
        else if (anOp == 3 && !aLast.IsNull())
          XCAFDoc_DocumentTool::ColorTool(aDocument->Main())
            ->SetColor(aLast, Quantity_Color(aBytes.Byte() / 255.0, aBytes.Byte() / 255.0, aBytes.Byte() / 255.0, Quantity_TOC_RGB),
                       XCAFDoc_ColorGen);
        else if (anOp == 4 && !aLast.IsNull())
          XCAFDoc_DocumentTool::LayerTool(aDocument->Main())
            ->SetLayer(aLast, TCollection_ExtendedString(static_cast<Standard_ExtCharacter>(aBytes.Byte() * 131)));
      }
      catch (const Standard_Failure&)
      {
        // Values the kernel refuses make no shape.
      }
    }
    int aNbRecords = 0;
    DXFCAFControl_Writer aWriter;
    if (aWriter.Transfer(aDocument))
    {
      const quorvane::handle<DxfSection_Model> aModel = quorvane::handle<DxfSection_Model>::DownCast(aWriter.WS()->Model());
      std::ostringstream aText;
      if (!aModel.IsNull() && DxfFile_WorkLibrary::WriteModel(aText, aModel))
      {
        std::istringstream aStream(aText.str());
        const quorvane::handle<DxfSection_Model> aBack = new DxfSection_Model();
        DxfFile_WorkLibrary::ReadModel(aStream, '\n', aBack);
        aNbRecords = aBack->NbEntities();
        const int aNbShapes = ImportText(aText.str());
        if (theNbShapes != nullptr)
          *theNbShapes = aNbShapes;
        if (theText != nullptr)
          *theText = aText.str();
      }
    }
    aWriter.WS()->ClearData(7);
    aDocument->Close();
    Interface_Static::SetCVal("write.dxf.version", "R14");
    Interface_Static::SetIVal("write.dxf.acis.mode", anAcisMode);
    return aNbRecords;
  }
}

#endif
