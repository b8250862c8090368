#ifndef Viewer_Sample_TestTools_HeaderFile
#define Viewer_Sample_TestTools_HeaderFile

// Sample files of tests/data/samples read into a document and shown in a
// viewer's context as the import task shows them: one label owner per leaf
// of the document's free shapes.

#include <CafShapeOwner.h>
#include <ImportTool.h>
#include <Tools.h>
#include <VelkContext.h>
#include <ZelDocument.h>
#include <ZelImportExport.h>

#include <XCAFDoc_ShapeTool.hxx>

#include <string>

namespace Viewer_Sample_TestTools
{
  //! The sample file theRelativePath read into a new document; null when it cannot be read.
  inline quorvane::handle<ZelDocument> ReadSample(const std::string& theRelativePath)
  {
    ZelImportExport::InitStatic();
    const TCollection_AsciiString aPath = TCollection_AsciiString(ZELVORA_SAMPLES) + "/" + theRelativePath.c_str();
    FileFormat aFormat = Tools::FormatFromFileContent(aPath);
    if (aFormat == FileFormat_UNKNOWN)
      aFormat = Tools::FormatFromFileExtension(aPath);
    quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
    const quorvane::handle<ZelImport> aReader =
      ZelImportExport::NewImportTool(aFormat, aDoc, quorvane::handle<Prs3d_Drawer>(), -1);
    if (aReader.IsNull() || !aReader->perform(aPath, quorvane::handle<Message_ProgressIndicator>(), Standard_False))
      return quorvane::handle<ZelDocument>();
    return aDoc;
  }

  //! Shows every leaf of theDoc in theContext and performs the pending
  //! updates; returns the displayed nodes in walk order.
  inline NCollection_Sequence<quorvane::handle<CafLabel>> ShowLeaves(const quorvane::handle<VelkContext>& theContext,
                                                                     const quorvane::handle<ZelDocument>& theDoc)
  {
    const NCollection_Sequence<quorvane::handle<CafLabel>> aLabels = ImportTool::createCafLabels(theDoc);
    for (const quorvane::handle<CafLabel>& aLabel : aLabels)
    {
      const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aLabel->RefLabel);
      if (!aShape.IsNull())
        theContext->EntityDisplay(new CafShapeOwner(aLabel, aShape, 5));
    }
    theContext->PendingUpdatePerform();
    return aLabels;
  }
} // namespace Viewer_Sample_TestTools

#endif
