#!/usr/bin/env python3
# Words of ring_coefs and pm_coefs worked from the calculator's formulas,
# independently of the tool, for the signal calculator tests.
#
# Every integer step is exact here (Python integers have no width). A step
# whose value is not finite or does not fit 64 bits makes the whole result
# "failed" (every word 0, False); otherwise each word is its low 16 bits, as
# the chip's 16-bit fields hold it, after the masks the steps state. A later
# step reads an earlier word (RINGAMP in RINGFR, RTPER in the thresholds) as
# the integer it computed, not as the 16-bit word stored.
import math
PI2=6.283185307179586
class Failed(Exception): pass
def s16(w): w&=0xFFFF; return w-0x10000 if w>=0x8000 else w
def div(a,b):
    if b==0: raise Failed()
    return a/b
def tr(x):
    if not math.isfinite(x): raise Failed()
    v=math.trunc(x)
    if not -2**63<=v<2**63: raise Failed()
    return v
def ring(f,V,trap,cur,off,loop,ren,ser,offh,crest):
    try:
        t=div(1,f)*0.75*(1-div(1,crest*crest))
        if trap:
            amp=tr(V/160.8*32768); fr=tr(div(2*amp,t*8000)); hi=fr&0x1FFF; lo=0
            ph=tr(div(4*8000,f)); of=tr(off/160.801*32768); a=1-f*t
        else:
            c=math.cos(PI2*f/1000); amp=tr(V*2**15*math.sqrt(div(1-c,1+c))*0.25/160.173)
            F=tr(c*2**23); fr=F; hi=(F&0xFFF000)>>9; lo=(F&0xFFF)<<3
            ph=0; of=tr(2**15*off/160.801); a=0.6369426751592356
        per=tr(div(800,f)) if f<32 else tr(div(1600,f))
        Zr=math.sqrt(div(6800,ren)**2+div(1,ren*6.28*f*8e-6)**2)+320; Rl=0.18*loop; Fs=Rl+ser+320
        acdb=dcdb=0
        if Zr+100>Fs:
            ac=tr(div(V/1.414,(Zr+Fs)/2)*322580*1.414*a*per/128); acdb=tr(div(1600,per)*0.075); dc=0x7FFF; dct=False
        else:
            dc=tr(div(off,(Rl+offh+320+10320)/2)*322580.6451612903*per/128); dcdb=tr(div(1600,per)*0.075)
            ac=tr(per/128*27419.354838709678); dct=True
        ir=tr(div(cur,0.004907))&0x7FFF
    except (Failed, OverflowError, ValueError):
        return ('failed', [0]*12)
    acdb=max(acdb,3); dcdb=max(dcdb,3)
    return dct,[s16(x) for x in (amp,fr,hi,lo,ph,of,per,dc,ac,dcdb,acdb,ir)]
def pm(amp,freq):
    try:
        k=tr(freq/1000); c=math.cos(PI2*k/64)
        pf=tr(c*2048)*8; pa=tr(math.sqrt(div(1-c,1+c))*0.5*32768); th=199 if k==16 else 136
        if tr(amp)!=1: th=tr(div(th,div(1,amp)**2))
    except (Failed, OverflowError, ValueError):
        return ('failed', [0]*4)
    return [s16(x) for x in (pa,pf,138,th)]
print(ring(20,80,0,0.09,0,1000,5,100,600,1.414))
print(ring(20,80,0,0.09,10,20000,5,100,600,1.414))
print(ring(20,80,1,0.06,10,1000,5,100,600,1.3))
print(ring(300,60,0,0.09,5,1000,2,50,600,1.414))
print(pm(1.0,12000), pm(0.5,16000), pm(1.7,12000), pm(0.25,12500))
# Steps beyond 32 bits: a ringing current argument of 1e9 (AC and DC trip),
# a pulse-metering amplitude of 1e5.
print('current 1e9, AC trip', ring(20,80,0,1e9,0,1000,5,100,600,1.414))
print('current 1e9, DC trip', ring(20,80,0,1e9,10,20000,5,100,600,1.414))
print('IRING of 1e9', math.trunc(1e9/0.004907), math.trunc(1e9/0.004907)&0x7FFF)
print('amplitude 1e5', pm(1e5,12000), math.trunc(136/(1/1e5)**2))
# RINGAMP above 32767 (V above 160.795): RINGFR from the integer RINGAMP.
print('trapezoid 165 V', ring(20,165,1,0.06,10,1000,5,100,600,1.3))
print('RINGAMP of 165 V', math.trunc(165/160.8*32768))
# A ring period beyond 16 bits (0.01 Hz): the thresholds read the integer RTPER.
print('sine 0.01 Hz', ring(0.01,80,0,0.09,10,20000,5,100,600,1.414))
# Beyond 64 bits or not finite: no words.
print('current 1e17', ring(20,80,0,1e17,0,1000,5,100,600,1.414))
print('2 kHz, RTPER 0', ring(2000,80,0,0.09,0,1000,5,100,600,1.414))
print('amplitude 1e10', pm(1e10,12000), '32 kHz', pm(1.0,32000))
