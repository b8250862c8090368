#include <IGESData_IGESEntity.hxx>

IGESData_IGESEntity::IGESData_IGESEntity(const Standard_Integer theType, const Standard_Integer theForm)
: myType(theType),
  myForm(theForm)
{
}

void IGESData_IGESEntity::SetTypeAndForm(const Standard_Integer theType, const Standard_Integer theForm)
{
  myType = theType;
  myForm = theForm;
}

void IGESData_IGESEntity::SetDirectory(const Standard_Integer theStructure, const Standard_Integer theLineFont,
                                       const Standard_Integer theLevel, const Standard_Integer theView,
                                       const Standard_Integer theTransformation, const Standard_Integer theLabelDisplay,
                                       const Standard_Integer theLineWeight, const Standard_Integer theColor)
{
  myStructure = theStructure;
  myLineFont = theLineFont;
  myLevel = theLevel;
  myView = theView;
  myTransformation = theTransformation;
  myLabelDisplay = theLabelDisplay;
  myLineWeight = theLineWeight;
  myColor = theColor;
}

void IGESData_IGESEntity::SetStatus(const Standard_Integer theBlank, const Standard_Integer theSubordinate,
                                    const Standard_Integer theUse, const Standard_Integer theHierarchy)
{
  myStatus[0] = theBlank;
  myStatus[1] = theSubordinate;
  myStatus[2] = theUse;
  myStatus[3] = theHierarchy;
}

void IGESData_IGESEntity::SetLabel(const TCollection_AsciiString& theLabel, const Standard_Integer theSubscript)
{
  myLabel = theLabel;
  mySubscript = theSubscript;
}

IGESData_ParamKind IGESData_IGESEntity::ParamKind(const Standard_Integer theNum) const
{
  return theNum >= 1 && theNum <= NbParams() ? myParams[theNum - 1].Kind : IGESData_ParamVoid;
}

Standard_Boolean IGESData_IGESEntity::IntegerParam(const Standard_Integer theNum, Standard_Integer& theValue) const
{
  if (ParamKind(theNum) != IGESData_ParamInteger)
    return Standard_False;
  theValue = myParams[theNum - 1].Integer;
  return Standard_True;
}

Standard_Boolean IGESData_IGESEntity::RealParam(const Standard_Integer theNum, Standard_Real& theValue) const
{
  switch (ParamKind(theNum))
  {
    case IGESData_ParamReal: theValue = myParams[theNum - 1].Real; return Standard_True;
    case IGESData_ParamInteger: theValue = myParams[theNum - 1].Integer; return Standard_True;
    default: return Standard_False;
  }
}

Standard_Boolean IGESData_IGESEntity::TextParam(const Standard_Integer theNum, TCollection_AsciiString& theValue) const
{
  if (ParamKind(theNum) != IGESData_ParamText)
    return Standard_False;
  theValue = myTexts[static_cast<size_t>(myParams[theNum - 1].Integer)];
  return Standard_True;
}

void IGESData_IGESEntity::AddVoid()
{
  myParams.emplace_back();
}

void IGESData_IGESEntity::AddInteger(const Standard_Integer theValue)
{
  IGESData_Param aParam;
  aParam.Kind = IGESData_ParamInteger;
  aParam.Integer = theValue;
  myParams.push_back(aParam);
}

void IGESData_IGESEntity::AddReal(const Standard_Real theValue)
{
  IGESData_Param aParam;
  aParam.Kind = IGESData_ParamReal;
  aParam.Real = theValue;
  myParams.push_back(aParam);
}

void IGESData_IGESEntity::AddText(const TCollection_AsciiString& theValue)
{
  IGESData_Param aParam;
  aParam.Kind = IGESData_ParamText;
  aParam.Integer = static_cast<Standard_Integer>(myTexts.size());
  myTexts.push_back(theValue);
  myParams.push_back(aParam);
}

void IGESData_IGESEntity::ReserveParams(const Standard_Integer theCount)
{
  if (theCount > 0)
    myParams.reserve(static_cast<size_t>(theCount));
}

void IGESData_IGESEntity::ClearParams()
{
  std::vector<IGESData_Param>().swap(myParams);
  std::vector<TCollection_AsciiString>().swap(myTexts);
}
