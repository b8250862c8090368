#!/usr/bin/env python3
"""Writes tessellated_colours.stp beside this script: an AP242 part whose
shape is a tessellated solid (a tetrahedron of four triangulated faces on
one coordinate list), two faces styled red and two blue, and one graphical
annotation (a tessellated curve set in a draughting callout) on the part.

  tests/data/step/make_tessellated_colours.py"""
import os

HEAD = """ISO-10303-21;
HEADER;
FILE_DESCRIPTION(('tessellated part with coloured faces and one graphical annotation'),'2;1');
FILE_NAME('tessellated_colours.stp','2026-12-17T00:00:00',(''),(''),'','','');
FILE_SCHEMA(('AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF { 1 0 10303 442 1 1 4 }'));
ENDSEC;
DATA;
"""

BODY = """#1=APPLICATION_CONTEXT('managed model based 3d engineering');
#2=APPLICATION_PROTOCOL_DEFINITION('international standard','ap242_managed_model_based_3d_engineering',2014,#1);
#3=PRODUCT_CONTEXT('',#1,'mechanical');
#4=PRODUCT_DEFINITION_CONTEXT('part definition',#1,'design');
#5=PRODUCT('tetra','tetra','',(#3));
#6=PRODUCT_DEFINITION_FORMATION('','',#5);
#7=PRODUCT_DEFINITION('design','',#6,#4);
#8=PRODUCT_DEFINITION_SHAPE('','',#7);
#9=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));
#10=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));
#11=(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT());
#12=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),#9,'distance_accuracy_value','');
#13=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#12))GLOBAL_UNIT_ASSIGNED_CONTEXT((#9,#10,#11))REPRESENTATION_CONTEXT('',''));
#20=COORDINATES_LIST('',4,((0.,0.,0.),(10.,0.,0.),(0.,10.,0.),(0.,0.,10.)));
#21=TRIANGULATED_FACE('bottom',#20,3,(),$,(1,3,2),((1,2,3)));
#22=TRIANGULATED_FACE('front',#20,3,(),$,(1,2,4),((1,2,3)));
#23=TRIANGULATED_FACE('left',#20,3,(),$,(1,4,3),((1,2,3)));
#24=TRIANGULATED_FACE('slope',#20,3,(),$,(2,3,4),((1,2,3)));
#25=TESSELLATED_SOLID('tetra',(#21,#22,#23,#24),$);
#26=AXIS2_PLACEMENT_3D('',#27,$,$);
#27=CARTESIAN_POINT('',(0.,0.,0.));
#28=TESSELLATED_SHAPE_REPRESENTATION('tetra',(#25,#26),#13);
#29=SHAPE_DEFINITION_REPRESENTATION(#8,#28);
#30=COLOUR_RGB('red',1.,0.,0.);
#31=COLOUR_RGB('blue',0.,0.,1.);
#32=FILL_AREA_STYLE_COLOUR('',#30);
#33=FILL_AREA_STYLE('',(#32));
#34=SURFACE_STYLE_FILL_AREA(#33);
#35=SURFACE_SIDE_STYLE('',(#34));
#36=SURFACE_STYLE_USAGE(.BOTH.,#35);
#37=PRESENTATION_STYLE_ASSIGNMENT((#36));
#38=FILL_AREA_STYLE_COLOUR('',#31);
#39=FILL_AREA_STYLE('',(#38));
#40=SURFACE_STYLE_FILL_AREA(#39);
#41=SURFACE_SIDE_STYLE('',(#40));
#42=SURFACE_STYLE_USAGE(.BOTH.,#41);
#43=PRESENTATION_STYLE_ASSIGNMENT((#42));
#44=STYLED_ITEM('',(#37),#21);
#45=STYLED_ITEM('',(#37),#22);
#46=STYLED_ITEM('',(#43),#23);
#47=STYLED_ITEM('',(#43),#24);
#48=MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION('',(#44,#45,#46,#47),#13);
#60=COORDINATES_LIST('',3,((0.,0.,12.),(10.,0.,12.),(10.,4.,12.)));
#61=TESSELLATED_CURVE_SET('',#60,((1,2,3)));
#62=TESSELLATED_GEOMETRIC_SET('',(#61));
#63=TESSELLATED_ANNOTATION_OCCURRENCE('note',(#64),#62);
#64=PRESENTATION_STYLE_ASSIGNMENT((#65));
#65=CURVE_STYLE('',#66,POSITIVE_LENGTH_MEASURE(0.35),#67);
#66=DRAUGHTING_PRE_DEFINED_CURVE_FONT('continuous');
#67=DRAUGHTING_PRE_DEFINED_COLOUR('black');
#68=DRAUGHTING_CALLOUT('Note.1',(#63));
#69=DRAUGHTING_MODEL('',(#68,#26),#13);
#70=DRAUGHTING_MODEL_ITEM_ASSOCIATION('Note.1','',#71,#69,#68);
#71=SHAPE_ASPECT('','',#8,.F.);
ENDSEC;
END-ISO-10303-21;
"""

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "tessellated_colours.stp"), "w", newline="\n") as f:
    f.write(HEAD + BODY)
