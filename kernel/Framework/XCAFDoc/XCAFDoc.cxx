#include <XCAFDoc.hxx>

namespace
{
  // Function-local statics are built once on first use, thread-safely.
  template <int theIndex>
  const Standard_GUID& guidOf(const char* theText)
  {
    static const Standard_GUID THE_GUID(theText);
    return THE_GUID;
  }
}

const Standard_GUID& XCAFDoc::ShapeRefGUID() { return guidOf<0>("CC8482D0-F7CB-412F-B655-041B05C25CCA"); }
const Standard_GUID& XCAFDoc::AssemblyGUID() { return guidOf<1>("4DF54B43-742D-48D5-9260-3C3DD841CD2F"); }
const Standard_GUID& XCAFDoc::ExternRefGUID() { return guidOf<2>("3436AB3D-3FFF-4EA7-B911-6E32E05D33F8"); }

const Standard_GUID& XCAFDoc::ColorRefGUID(const XCAFDoc_ColorType theType)
{
  switch (theType)
  {
    case XCAFDoc_ColorSurf:
      return guidOf<4>("D6444349-F1CD-4F90-B33E-FF28B532D168");
    case XCAFDoc_ColorCurv:
      return guidOf<5>("412A6F45-114B-4B6A-A14F-3AA7B62B8434");
    case XCAFDoc_ColorGen:
    default:
      return guidOf<3>("385CCD19-2699-41A9-9518-37E06FC131D7");
  }
}

const Standard_GUID& XCAFDoc::DimTolRefGUID() { return guidOf<6>("3F7F68FA-3B33-4AE1-A24A-FE5AF6E27583"); }
const Standard_GUID& XCAFDoc::DimensionRefFirstGUID() { return guidOf<7>("D56D8CC7-6F2A-4434-B809-D6B3D002D133"); }
const Standard_GUID& XCAFDoc::DimensionRefSecondGUID() { return guidOf<8>("BDE5174D-DA9F-492F-8E95-4CA9011CC218"); }
const Standard_GUID& XCAFDoc::GeomToleranceRefGUID() { return guidOf<9>("956401D1-519E-4647-8395-C6C0C64EF86D"); }
const Standard_GUID& XCAFDoc::DatumRefGUID() { return guidOf<10>("F0535115-5884-4AF6-BDC8-9DDF2614C4FB"); }
const Standard_GUID& XCAFDoc::DatumTolRefGUID() { return guidOf<11>("087E9886-E415-4721-8D2B-9B07707B6627"); }
const Standard_GUID& XCAFDoc::LayerRefGUID() { return guidOf<12>("375D5E93-AE75-417B-A18D-79491BEE43E3"); }
const Standard_GUID& XCAFDoc::MaterialRefGUID() { return guidOf<13>("CD07FFA8-4BB8-45ED-9CCE-548B59731186"); }
const Standard_GUID& XCAFDoc::VisMaterialRefGUID() { return guidOf<14>("41A125E6-4D40-4D5D-A80E-1719CCC0B658"); }
const Standard_GUID& XCAFDoc::NoteRefGUID() { return guidOf<15>("4CA721E2-08CB-443A-92C9-0142FAA87E2E"); }
const Standard_GUID& XCAFDoc::ViewRefGUID() { return guidOf<16>("7A5AF667-E14A-4C75-A5AF-A296967E70CD"); }
const Standard_GUID& XCAFDoc::ViewRefShapeGUID() { return guidOf<17>("8C4F9FE4-2E22-4C7A-B21F-FE1052A601F7"); }
const Standard_GUID& XCAFDoc::ViewRefGDTGUID() { return guidOf<18>("00803EA5-C108-44BB-BC92-54577659E8F8"); }
const Standard_GUID& XCAFDoc::ViewRefPlaneGUID() { return guidOf<19>("0F6A1D5B-4E96-4E44-864D-58DB0D6DF2A5"); }
const Standard_GUID& XCAFDoc::ViewRefNoteGUID() { return guidOf<20>("2E6FD916-17BE-4FC8-B549-FCB0D0F94E51"); }
const Standard_GUID& XCAFDoc::ViewRefAnnotationGUID() { return guidOf<21>("14587EA2-F9CD-4D8C-85A3-55D0A991CF91"); }
const Standard_GUID& XCAFDoc::InvisibleGUID() { return guidOf<22>("57B42596-9982-4084-8848-0151A048A6D4"); }
const Standard_GUID& XCAFDoc::ColorByLayerGUID() { return guidOf<23>("AB69D14F-F1D0-45DE-A567-081DCBF1D0F9"); }
const Standard_GUID& XCAFDoc::LockGUID() { return guidOf<24>("427A7706-2F26-4966-A8C9-C331BC80FD27"); }
