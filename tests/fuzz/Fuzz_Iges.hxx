#ifndef Fuzz_Iges_HeaderFile
#define Fuzz_Iges_HeaderFile

#include <IGESData_IGESReader.hxx>
#include <IGESData_IGESWriter.hxx>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

//! Reads any bytes as an IGES file. A file that reads must give a model the
//! writer prints and the reader takes back with the same entries; entity
//! faults must leave broken entities without parameters.
namespace Fuzz_Iges
{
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
    return 1;
  }
}

#endif
