#ifndef Fuzz_Iges_HeaderFile
#define Fuzz_Iges_HeaderFile

#include <IGESCAFControl_Reader.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESData_IGESReader.hxx>
#include <IGESData_IGESWriter.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

//! Reads any bytes as an IGES file. A file that reads must give a model the
//! writer prints and the reader takes back with the same entries; entity
//! faults must leave broken entities without parameters. Its transfer into a
//! document either fails and adds nothing or adds exactly one free shape.
namespace Fuzz_Iges
{
  inline void Transfer(const std::uint8_t* theData, const std::size_t theSize)
  {
    IGESControl_Controller::Init();
    const quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
    XCAFDoc_DocumentTool::Set(aDocument->Main());
    IGESCAFControl_Reader aReader;
    std::istringstream aStream(std::string(reinterpret_cast<const char*>(theData), theSize));
    if (aReader.ReadStream("fuzz.igs", aStream) != IFSelect_RetDone)
      std::abort();
    const bool isDone = aReader.Transfer(aDocument);
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->GetFreeShapes(aRoots);
    if (aRoots.Length() != (isDone ? 1 : 0))
      std::abort();
  }

  //! 1 when the bytes were read, 0 when refused; aborts on a broken invariant.
  inline int Run(const std::uint8_t* theData, const std::size_t theSize)
  {
    if (theSize > 64 * 1024)
      return 0;
    const quorvane::handle<IGESData_IGESModel> aModel = new IGESData_IGESModel();
    if (!IGESData_IGESReader::ReadBuffer(reinterpret_cast<const char*>(theData), theSize, "fuzz.igs", aModel))
    {
      if (aModel->NbEntities() != 0 || !aModel->GlobalCheck()->HasFailed())
        std::abort();
      return 0;
    }
    for (Standard_Integer i = 1; i <= aModel->NbEntities(); ++i)
    {
      const quorvane::handle<IGESData_IGESEntity> anEntity = aModel->Entity(i);
      if (anEntity.IsNull() || anEntity != aModel->EntityByDirNumber(2 * i - 1)
          || (anEntity->IsBroken() && (anEntity->NbParams() != 0 || !aModel->IsErrorEntity(i))))
        std::abort();
    }
    std::ostringstream aStream;
    if (!IGESData_IGESWriter::Print(aModel, aStream))
      std::abort();
    const std::string aText = aStream.str();
    const quorvane::handle<IGESData_IGESModel> aBack = new IGESData_IGESModel();
    if (!IGESData_IGESReader::ReadBuffer(aText.data(), aText.size(), "again.igs", aBack)
        || aBack->NbEntities() != aModel->NbEntities() || aBack->GlobalCheck()->NbWarnings() != 0)
      std::abort();
    for (Standard_Integer i = 1; i <= aBack->NbEntities(); ++i)
      if (aBack->IsErrorEntity(i) || aBack->Entity(i)->NbParams() != aModel->Entity(i)->NbParams())
        std::abort();
    Transfer(theData, theSize);
    return 1;
  }
}

#endif
