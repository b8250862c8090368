// Reads any bytes as a STEP exchange file. A file read is written and read
// again: the second reading must succeed, without fails, with as many
// instances, and writing it again must give the same bytes. Reading in
// blocks of a few bytes (so tokens straddle reads), or in memory with the
// DATA section cut in pieces read apart, must give the same status, fails
// and written bytes as reading at once.
#include <StepData_StepReader.hxx>
#include <StepData_StepWriter.hxx>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace
{
  std::string failsOf(const quorvane::handle<Interface_Check>& theCheck)
  {
    std::string aText;
    for (Standard_Integer aFail = 1; aFail <= theCheck->NbFails(); ++aFail)
      aText += std::string(theCheck->CFail(aFail)) + "\n";
    return aText;
  }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  const std::string aText(reinterpret_cast<const char*>(theData), theSize);
  std::istringstream anInput(aText);
  const quorvane::handle<StepData_StepModel> aModel = new StepData_StepModel();
  const quorvane::handle<Interface_Check> aCheck = new Interface_Check();
  const Standard_Integer aStatus = StepData_StepReader::Read(anInput, aModel, aCheck);
  std::istringstream aSmallInput(aText);
  const quorvane::handle<StepData_StepModel> aSmallModel = new StepData_StepModel();
  const quorvane::handle<Interface_Check> aSmallCheck = new Interface_Check();
  const size_t aBlock = theSize > 0 ? 1 + theData[theSize / 2] % 13 : 1;
  if (StepData_StepReader::Read(aSmallInput, aSmallModel, aSmallCheck, aBlock) != aStatus
      || failsOf(aSmallCheck) != failsOf(aCheck))
    std::abort();
  const quorvane::handle<StepData_StepModel> aPiecesModel = new StepData_StepModel();
  const quorvane::handle<Interface_Check> aPiecesCheck = new Interface_Check();
  const Standard_Integer aNbPieces = theSize > 0 ? 2 + theData[theSize / 3] % 7 : 2;
  if (StepData_StepReader::ReadText(aText.data(), aText.size(), aPiecesModel, aPiecesCheck, aNbPieces) != aStatus
      || failsOf(aPiecesCheck) != failsOf(aCheck))
    std::abort();
  if (aStatus != 0)
  {
    if (aCheck->NbFails() == 0)
      std::abort();
    return 0;
  }
  std::ostringstream aFirst;
  std::ostringstream aSmallWritten;
  std::ostringstream aPiecesWritten;
  if (!StepData_StepWriter::Write(aModel, aFirst) || !StepData_StepWriter::Write(aSmallModel, aSmallWritten)
      || aSmallWritten.str() != aFirst.str() || !StepData_StepWriter::Write(aPiecesModel, aPiecesWritten)
      || aPiecesWritten.str() != aFirst.str())
    std::abort();
  std::istringstream aWritten(aFirst.str());
  const quorvane::handle<StepData_StepModel> aBack = new StepData_StepModel();
  const quorvane::handle<Interface_Check> aBackCheck = new Interface_Check();
  if (StepData_StepReader::Read(aWritten, aBack, aBackCheck) != 0 || aBackCheck->NbFails() != 0
      || aBack->NbEntities() != aModel->NbEntities())
    std::abort();
  std::ostringstream aSecond;
  if (!StepData_StepWriter::Write(aBack, aSecond) || aSecond.str() != aFirst.str())
    std::abort();
  return 0;
}
