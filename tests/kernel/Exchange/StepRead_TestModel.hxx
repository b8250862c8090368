#ifndef StepRead_TestModel_HeaderFile
#define StepRead_TestModel_HeaderFile

#include <StepData_Entity.hxx>
#include <StepData_StepReader.hxx>
#include <StepRead_Context.hxx>
#include <Transfer_TransientProcess.hxx>

#include <sstream>
#include <string>

//! A STEP model read from hand-written DATA lines (instances numbered #1
//! up in order, so entity n is #n), with the transient process and the
//! translation context of the readers under test.
struct StepRead_TestModel
{
  quorvane::handle<StepData_StepModel> Model = new StepData_StepModel();
  quorvane::handle<Transfer_TransientProcess> Process = new Transfer_TransientProcess();
  StepRead_Context Context{Model, Process};

  explicit StepRead_TestModel(const std::string& theData)
  {
    const std::string aText = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
                              "FILE_NAME('t.stp','2024-01-01T00:00:00',(''),(''),'','','');\n"
                              "FILE_SCHEMA(('AUTOMOTIVE_DESIGN'));\nENDSEC;\nDATA;\n"
                              + theData + "ENDSEC;\nEND-ISO-10303-21;\n";
    std::istringstream aStream(aText);
    quorvane::handle<Interface_Check> aCheck = new Interface_Check();
    Status = StepData_StepReader::Read(aStream, Model, aCheck);
    Process->SetModel(Model);
  }

  //! Instance #theNumber (the text numbers them in order).
  quorvane::handle<StepData_Entity> Entity(const int theNumber) const
  {
    return quorvane::handle<StepData_Entity>::DownCast(Model->Value(theNumber));
  }

  //! The fails recorded on instance #theNumber, one per line.
  std::string Fails(const int theNumber) const
  {
    const quorvane::handle<Interface_Check> aCheck = Process->Check(Model->Value(theNumber));
    std::string aText;
    for (int i = 1; i <= aCheck->NbFails(); ++i)
      aText += std::string(aCheck->CFail(i)) + "\n";
    return aText;
  }

  //! Every fail of the transfer, whatever the entity.
  int NbFails() const
  {
    int aNb = 0;
    for (int i = 1; i <= Model->NbEntities(); ++i)
      aNb += Process->Check(Model->Value(i))->NbFails();
    return aNb;
  }

  Standard_Integer Status = -1;
};

#endif
