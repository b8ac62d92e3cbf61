# Result codes of DC feed presets with one input just outside the range the
# DC feed window offers, worked from the check's rules (codes 1 to 7) and the
# range rule (code 9, only when no rule is broken); device 1, rail type 0,
# secondgen defaults. Run: python3 dcfeed_codes.py
import math
D=dict(vov_bat=5.0,v_vlim=48.0,v_rfeed=43.0,v_ilim=34.0,i_vlim=0.0,i_rfeed=15.0,i_ilim=20.0,kdc=4903.0,vov_gnd=4.0,vcm_oh=27.0,
 lcronhk=10.0,lcroffhk=12.0,lcrdbi=5.0,longhith=8.0,longloth=7.0,longdbi=5.0,lcrmask=150.0,lcrmask_polrev=80.0,lcrmask_state=200.0,lcrmask_linecap=200.0)
R=[('v_vlim',0,68.1),('i_vlim',0,13.9),('vov_bat',0,100),('v_rfeed',0,68.1),('i_rfeed',0,50),('vov_gnd',0,100),('v_ilim',0,68.1),('i_ilim',0,50),('vcm_oh',0,100),
('lcronhk',0,450),('lcroffhk',0,450),('lcrdbi',0,8000),('longhith',0,450),('longloth',0,450),('longdbi',0,8000),('lcrmask',0,8000),('lcrmask_polrev',0,8000),('lcrmask_state',0,8000),('lcrmask_linecap',0,8000)]
def div(a,b):
    try: return a/b
    except ZeroDivisionError: return float('nan') if a==0 else math.copysign(float('inf'),a)*(1 if b>=0 else -1)
def code(p,minbat=3.99,mingnd=3.99):
    c=0
    if not p['vov_bat']>=minbat: c=6
    if not p['vov_gnd']>=mingnd: c=7
    s=div(p['v_ilim']*1000,p['kdc'])+p['i_ilim']
    def slope_ok(x): return math.isfinite(x) and math.floor(abs(x))>=160
    if not math.isfinite(s) or s>55: c=1
    elif not slope_ok(div(p['v_rfeed']-p['v_vlim'],p['i_rfeed']/1000)): c=2
    elif not slope_ok(div(p['v_ilim']-p['v_rfeed'],(p['i_ilim']-p['i_rfeed'])/1000)): c=3
    g0=div(1000,p['kdc']); g1=div(p['i_rfeed'],p['v_rfeed']-p['v_vlim'])+g0; g2=div(p['i_ilim']-p['i_rfeed'],p['v_ilim']-p['v_rfeed'])+g0
    d1=div(1,g1-g2); d2=div(1,g1-g0)
    if not (math.isfinite(d1) and abs(d1)<=2.4755): c=4
    elif not (math.isfinite(d2) and abs(d2)<=2.4755): c=5
    if c==0:
        for n,lo,hi in R:
            if not (lo<=p[n]<=hi): c=9
    return c
print('defaults',code(D))
for n,lo,hi in R:
    for v in (lo-1, hi+1):
        p=dict(D); p[n]=v
        print(n, v, code(p))
p=dict(D); p['v_ilim']=0; p['i_ilim']=55; print('sum55', code(p))
p=dict(D); p['i_ilim']=-5; print('i_ilim -5', code(p))
