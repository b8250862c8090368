#ifndef ExchangeTestTools_HeaderFile
#define ExchangeTestTools_HeaderFile

#include "ImportExportTestTools.h"
#include "ZelDocTestTools.h"

#include <ZelImportExport.h>

#include <AIS_InteractiveContext.hxx>

#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

//! Fixtures shared by the exchange import and export tests.
namespace ExchangeTest
{
  //! The options exist once per process, as in the application.
  inline void InitStaticOnce()
  {
    ZelImportExport::InitStatic();
  }

  //! The framework tests' recorder, with the questions these tests ask.
  class MessageRecorder : public IETest::MessageRecorder
  {
  public:
    //! True when some message of theGravity starts with theStart.
    bool Has(const std::string& theStart, const Message_Gravity theGravity) const
    {
      for (size_t anIndex = 0; anIndex < Texts().size(); ++anIndex)
      {
        if (Gravities()[anIndex] == theGravity && Texts()[anIndex].compare(0, theStart.size(), theStart) == 0)
          return true;
      }
      return false;
    }
    //! True when some message of any gravity contains thePart.
    bool Contains(const std::string& thePart) const
    {
      return std::any_of(Texts().begin(), Texts().end(),
                         [&](const std::string& theText) { return theText.find(thePart) != std::string::npos; });
    }
    int NbOf(const Message_Gravity theGravity) const
    {
      return int(std::count(Gravities().begin(), Gravities().end(), theGravity));
    }
  };

  //! The framework tests' folder, with kernel paths of its files.
  class TempDir : public IETest::TempDir
  {
  public:
    TCollection_AsciiString File(const std::string& theName) const { return (*this)(theName); }
  };

  inline void WriteText(const TCollection_AsciiString& thePath, const std::string& theText)
  {
    IETest::WriteFile(thePath.ToCString(), theText);
  }

  inline std::string ReadBytes(const TCollection_AsciiString& thePath)
  {
    return IETest::ReadFile(thePath.ToCString());
  }

  inline quorvane::handle<XCAFDoc_ShapeTool> ShapeTool(const quorvane::handle<ZelDocument>& theDoc)
  {
    return XCAFDoc_DocumentTool::ShapeTool(theDoc->Document()->Main());
  }

  inline TDF_LabelSequence FreeShapes(const quorvane::handle<ZelDocument>& theDoc)
  {
    TDF_LabelSequence aRoots;
    ShapeTool(theDoc)->GetFreeShapes(aRoots);
    return aRoots;
  }

  inline std::string Name(const TDF_Label& theLabel)
  {
    return ZelDocument::ReadNameAttribute(theLabel).ToCString();
  }

  inline void SetName(const TDF_Label& theLabel, const char* theName)
  {
    TDataStd_Name::Set(theLabel, TCollection_ExtendedString(theName));
  }

  //! A new document with a fresh XCAF document.
  inline quorvane::handle<ZelDocument> EmptyDoc()
  {
    const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
    aDoc->NewDocument();
    return aDoc;
  }

  //! Reads thePath as theFormat into theDoc through the reader factory.
  inline bool Import(const quorvane::handle<ZelDocument>& theDoc, const FileFormat theFormat,
                     const TCollection_AsciiString& thePath)
  {
    const quorvane::handle<ZelImport> aReader =
      ZelImportExport::NewImportTool(theFormat, theDoc, quorvane::handle<Prs3d_Drawer>(), -1);
    return !aReader.IsNull() && aReader->Perform(thePath);
  }

  //! Writes theDoc as theFormat through the writer factory.
  inline bool Export(const quorvane::handle<ZelDocument>& theDoc, const FileFormat theFormat,
                     const TCollection_AsciiString& thePath,
                     const ZelExport::PartsFilter theFilter = ZelExport::PartsFilter_All)
  {
    const quorvane::handle<ZelExport> aWriter =
      ZelImportExport::NewExportTool(theFormat, theDoc, quorvane::handle<AIS_InteractiveContext>(), theFilter);
    return !aWriter.IsNull() && aWriter->Perform(thePath, quorvane::handle<Message_ProgressIndicator>());
  }

  //! Faces of a shape.
  inline int NbFaces(const TopoDS_Shape& theShape)
  {
    int aNb = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
      ++aNb;
    return aNb;
  }
}

#endif
