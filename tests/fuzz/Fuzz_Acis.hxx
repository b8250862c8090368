// Body of the ACIS fuzz targets, shared with the ordinary suite that
// replays hostile inputs (tests/acis).
#ifndef Fuzz_Acis_HeaderFile
#define Fuzz_Acis_HeaderFile

#include <AcisData.h>
#include <AcisData_AcisModel.h>
#include <SatControl_Reader.h>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>

#include <Interface_EntityIterator.hxx>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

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

  //! The keywords of Keywords sorted, which a write that puts the roots
  //! first does not change.
  inline std::string SortedKeywords(const quorvane::handle<AcisData_AcisModel>& theModel)
  {
    std::vector<std::string> aList;
    for (int anIndex = 1; anIndex <= theModel->NbRecords(); ++anIndex)
      aList.emplace_back(theModel->GetRecord(anIndex)->KeyWord().ToCString());
    std::sort(aList.begin(), aList.end());
    std::string aText;
    for (const std::string& aKeyword : aList)
      aText += aKeyword + '\n';
    return aText;
  }

  //! Reads the bytes (with theMagic in front when given), walks the records,
  //! writes the model as SAT and as SAB and reads both again: each reading
  //! must hold the records of the first, in the order written (roots first,
  //! which the model takes on at its first write). False when it does not.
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
    const std::string aRead = SortedKeywords(aModel);
    std::string aKeywords;
    for (const bool isText : { true, false })
    {
      aModel->Header()->SetText(isText);
      std::ostringstream aWritten;
      aModel->GetData(aWritten, quorvane::handle<Interface_InterfaceModel>());
      if (aKeywords.empty())
      {
        aKeywords = Keywords(aModel);
        if (SortedKeywords(aModel) != aRead)
          return false;
      }
      std::istringstream aBack(aWritten.str());
      const quorvane::handle<AcisData_AcisModel> aBackModel = new AcisData_AcisModel(700);
      aBackModel->ReadStream(aBack);
      if (aModel->NbRecords() > 0 && Keywords(aBackModel) != aKeywords)
        return false;
    }
    return true;
  }

  //! Inputs above this size are passed over: the target looks for faults
  //! of the translation, which small files reach.
  constexpr std::size_t THE_MAX_TRANSFER_BYTES = 64 * 1024;

  //! Reads the bytes (SAT or SAB) through the SAT norm and transfers every
  //! root. A fault of one root must stay a fail on it: false when the
  //! transfer throws or a transferred root gives a null shape.
  inline bool Transfer(const std::uint8_t* theData, std::size_t theSize)
  {
    if (theSize > THE_MAX_TRANSFER_BYTES)
      return true;
    SatControl_Reader aReader;
    std::istringstream aStream(std::string(reinterpret_cast<const char*>(theData), theSize));
    if (aReader.ReadStream(aStream) != IFSelect_RetDone)
      return true;
    try
    {
      aReader.TransferRoots();
    }
    catch (...)
    {
      return false;
    }
    for (int anIndex = 1; anIndex <= aReader.NbShapes(); ++anIndex)
      if (aReader.Shape(anIndex).IsNull())
        return false;
    return true;
  }

  //! B-Rep text of a kernel shape (up to 64 KB), written as ACIS SAT and
  //! SAB at two versions and read back. Whatever the shape holds, writing
  //! must not throw, and what is written must read as an ACIS file with
  //! one root per shape written.
  inline bool WriteShape(const std::uint8_t* theData, std::size_t theSize)
  {
    if (theSize > THE_MAX_TRANSFER_BYTES)
      return true;
    TopoDS_Shape aShape;
    if (!BRepTools::Read(aShape, reinterpret_cast<const char*>(theData), theSize) || aShape.IsNull())
      return true;
    AcisData::Init();
    for (const int aVersion : { 700, 21500 })
      for (const bool isText : { true, false })
      {
        const quorvane::handle<AcisData_AcisModel> aModel = new AcisData_AcisModel(aVersion);
        aModel->Header()->SetText(isText);
        std::ostringstream aStream;
        try
        {
          aModel->Translator().Shape(aShape);
          aModel->GetData(aStream, nullptr);
        }
        catch (...)
        {
          return false;
        }
        const std::string aWritten = aStream.str();
        const quorvane::handle<AcisData_AcisModel> aCopy = new AcisData_AcisModel(aVersion);
        std::istringstream aBytes(aWritten);
        aCopy->ReadStream(aBytes);
        if (aCopy->NbRecords() != aModel->NbRecords() || aCopy->Roots().Extent() < 1)
          return false;
        if (aWritten.size() <= THE_MAX_TRANSFER_BYTES
            && !Transfer(reinterpret_cast<const std::uint8_t*>(aWritten.data()), aWritten.size()))
          return false;
      }
    return true;
  }
}

#endif
