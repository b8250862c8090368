#ifndef IGESRead_TestTools_HeaderFile
#define IGESRead_TestTools_HeaderFile

// Reading IGES through the readers of the norm: models built in memory
// entity by entity, and the document a reader fills from them.

#include <IGESCAFControl_Reader.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESToBRep_Actor.hxx>
#include <TDocStd_Document.hxx>

#include <initializer_list>
#include <sstream>
#include <string>

namespace IGESRead_TestTools
{
  //! One parameter of an entity being built.
  struct Param
  {
    enum Kind { Int, Real, Text, Void } TheKind;
    double Value = 0.0;
    std::string String;
    Param(const int theValue) : TheKind(Int), Value(theValue) {}
    Param(const double theValue) : TheKind(Real), Value(theValue) {}
    Param(const char* theText) : TheKind(Text), String(theText) {}
    static Param None() { Param aParam(0); aParam.TheKind = Void; return aParam; }
  };

  //! A model built entity by entity; Add returns the directory number.
  struct ModelBuilder
  {
    quorvane::handle<IGESData_IGESModel> Model = new IGESData_IGESModel();

    quorvane::handle<IGESData_IGESEntity> Last;

    int Add(const int theType, const int theForm, std::initializer_list<Param> theParams, const int theSubordinate = 0)
    {
      Last = new IGESData_IGESEntity(theType, theForm);
      for (const Param& aParam : theParams)
      {
        switch (aParam.TheKind)
        {
          case Param::Int: Last->AddInteger(int(aParam.Value)); break;
          case Param::Real: Last->AddReal(aParam.Value); break;
          case Param::Text: Last->AddText(aParam.String.c_str()); break;
          case Param::Void: Last->AddVoid(); break;
        }
      }
      Last->SetStatus(0, theSubordinate, 0, 0);
      Model->AddEntity(Last);
      return 2 * Model->NbEntities() - 1;
    }
    int Point(const double theX, const double theY, const double theZ, const int theSubordinate = 0)
    {
      return Add(116, 0, { theX, theY, theZ, 0 }, theSubordinate);
    }
    int Line(const double theX1, const double theY1, const double theX2, const double theY2, const int theSubordinate = 0)
    {
      return Add(110, 0, { theX1, theY1, 0.0, theX2, theY2, 0.0 }, theSubordinate);
    }
  };

  //! theModel written as a file and read back by theReader.
  inline bool ReadModel(XSControl_Reader& theReader, const quorvane::handle<IGESData_IGESModel>& theModel)
  {
    std::stringstream aFile;
    if (!IGESData_IGESWriter::Print(theModel, aFile))
      return false;
    return theReader.ReadStream("built.igs", aFile) == IFSelect_RetDone;
  }

  //! The messages of the translator's checks, one per line, each after the
  //! type number of its entity.
  inline std::string TransferMessages(XSControl_Reader& theReader)
  {
    std::string aText;
    const quorvane::handle<Transfer_TransientProcess> aProcess = theReader.WS()->TransferReader()->TransientProcess();
    if (aProcess.IsNull())
      return aText;
    for (Standard_Integer i = 1; i <= aProcess->NbMapped(); ++i)
    {
      const quorvane::handle<IGESData_IGESEntity> anEntity = quorvane::handle<IGESData_IGESEntity>::DownCast(aProcess->Mapped(i));
      const quorvane::handle<Interface_Check> aCheck = aProcess->MapItem(i)->Check();
      const std::string aType = anEntity.IsNull() ? "?" : std::to_string(anEntity->TypeNumber());
      for (Standard_Integer k = 1; k <= aCheck->NbFails(); ++k)
        aText += aType + " fail: " + aCheck->CFail(k) + "\n";
      for (Standard_Integer k = 1; k <= aCheck->NbWarnings(); ++k)
        aText += aType + " warning: " + aCheck->CWarning(k) + "\n";
    }
    return aText;
  }
}

#endif
