// Body of the DXF fuzz target, shared with the ordinary suite that replays
// its corpus (tests/dxf).
#ifndef Fuzz_Dxf_HeaderFile
#define Fuzz_Dxf_HeaderFile

#include <DXFCAFControl_Reader.h>
#include <DxfData_TranslateMText.h>
#include <DxfEnt_Text.h>
#include <DxfFile.h>
#include <DxfFile_RWDxfFile.h>
#include <DxfFile_WorkLibrary.h>
#include <DxfSection_Model.h>

#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XSControl_WorkSession.hxx>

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
  inline int ImportDocument(const std::uint8_t* theData, std::size_t theSize)
  {
    if (theSize > THE_MAX_IMPORT_SIZE)
      return 0;
    const std::string aBytes(reinterpret_cast<const char*>(theData), theSize);
    DXFCAFControl_Reader aReader;
    const quorvane::handle<DxfSection_Model> aModel = new DxfSection_Model();
    std::istringstream aStream(aBytes);
    DxfFile_WorkLibrary::ReadModel(aStream, DxfFile_WorkLibrary::ChooseDelimiter(aBytes.c_str(), aBytes.size()), aModel);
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
}

#endif
