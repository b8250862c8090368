// Body of the ACIS fuzz targets, shared with the ordinary suite that
// replays hostile inputs (tests/acis).
#ifndef Fuzz_Acis_HeaderFile
#define Fuzz_Acis_HeaderFile

#include <AcisData_AcisModel.h>

#include <Interface_EntityIterator.hxx>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace Fuzz_Acis
{
  //! The keywords of the records of theModel, one per line.
  inline std::string Keywords(const quorvane::handle<AcisData_AcisModel>& theModel)
  {
    std::string aText;
    for (int anIndex = 1; anIndex <= theModel->NbRecords(); ++anIndex)
    {
      aText += theModel->GetRecord(anIndex)->KeyWord().ToCString();
      aText += '\n';
    }
    return aText;
  }

  //! Reads the bytes (with theMagic in front when given), walks the records,
  //! writes the model as SAT and as SAB and reads both again: each reading
  //! must hold the records of the first. False when it does not.
  inline bool ReadWriteRead(const std::uint8_t* theData, std::size_t theSize, const char* theMagic)
  {
    std::istringstream aStream(std::string(theMagic) + std::string(reinterpret_cast<const char*>(theData), theSize));
    const quorvane::handle<AcisData_AcisModel> aModel = new AcisData_AcisModel(700);
    aModel->ReadStream(aStream);
    for (int anIndex = 1; anIndex <= aModel->NbRecords(); ++anIndex)
    {
      Interface_EntityIterator anIter;
      aModel->GetRecord(anIndex)->FillShared(anIter);
    }
    const std::string aKeywords = Keywords(aModel);
    for (const bool isText : { true, false })
    {
      aModel->Header()->SetText(isText);
      std::ostringstream aWritten;
      aModel->GetData(aWritten, quorvane::handle<Interface_InterfaceModel>());
      std::istringstream aBack(aWritten.str());
      const quorvane::handle<AcisData_AcisModel> aRead = new AcisData_AcisModel(700);
      aRead->ReadStream(aBack);
      if (aModel->NbRecords() > 0 && Keywords(aRead) != aKeywords)
        return false;
    }
    return true;
  }
}

#endif
