// The records of "TIT_EGT_Indicator_F" and "TIT_EGT_Indicator_C"; contract in tit_egt.h.
#include "engine_module/tit_egt.h"

constinit TitEgtRecords tit_egt_indicator_f = tit_egt_records(tit_egt_indicator_f, TIT_EGT_FACE_F);
constinit TitEgtRecords tit_egt_indicator_c = tit_egt_records(tit_egt_indicator_c, TIT_EGT_FACE_C);
