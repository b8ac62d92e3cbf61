#!/usr/bin/env python3
# Words of ring_coefs and pm_coefs worked from the calculator's formulas,
# independently of the tool, for the signal calculator tests.
import math
PI2=6.283185307179586
def s16(w): w&=0xFFFF; return w-0x10000 if w>=0x8000 else w
def ring(f,V,trap,cur,off,loop,ren,ser,offh,crest):
    t=(1/f)*0.75*(1-1/crest**2)
    if trap:
        amp=math.trunc(V/160.8*32768); fr=math.trunc(2*amp/(t*8000)); hi=fr&0x1FFF; lo=0
        ph=math.trunc(4*8000/f); of=math.trunc(off/160.801*32768); a=1-f*t
    else:
        c=math.cos(PI2*f/1000); amp=math.trunc(V*2**15*math.sqrt((1-c)/(1+c))*0.25/160.173)
        F=math.trunc(c*2**23); fr=F; hi=((F&0xFFFFFFFF)&0xFFF000)>>9; lo=((F&0xFFFFFFFF)&0xFFF)<<3
        ph=0; of=math.trunc(2**15*off/160.801); a=0.6369426751592356
    per=math.trunc(800/f) if f<32 else math.trunc(1600/f)
    Zr=math.sqrt((6800/ren)**2+(1/(ren*6.28*f*8e-6))**2)+320; Rl=0.18*loop; Fs=Rl+ser+320
    acdb=dcdb=0
    if Zr+100>Fs:
        ac=math.trunc(V/1.414/((Zr+Fs)/2)*322580*1.414*a*per/128); acdb=math.trunc(1600/per*0.075); dc=0x7FFF; dct=False
    else:
        dc=math.trunc(off/((Rl+offh+320+10320)/2)*322580.6451612903*per/128); dcdb=math.trunc(1600/per*0.075)
        ac=math.trunc(per/128*27419.354838709678); dct=True
    ir=math.trunc(cur/0.004907)&0x7FFF
    acdb=max(acdb,3); dcdb=max(dcdb,3)
    return dct,[s16(x) for x in (amp,fr,hi,lo,ph,of,per,dc,ac,dcdb,acdb,ir)]
def pm(amp,freq):
    k=math.trunc(freq/1000); c=math.cos(PI2*k/64)
    pf=math.trunc(c*2048)*8; pa=math.trunc(math.sqrt((1-c)/(1+c))*0.5*32768); th=199 if k==16 else 136
    if math.trunc(amp)!=1: th=math.trunc(th/(1/amp)**2)
    return [s16(x) for x in (pa,pf,138,th)]
print(ring(20,80,0,0.09,0,1000,5,100,600,1.414))
print(ring(20,80,0,0.09,10,20000,5,100,600,1.414))
print(ring(20,80,1,0.06,10,1000,5,100,600,1.3))
print(ring(300,60,0,0.09,5,1000,2,50,600,1.414))
print(pm(1.0,12000), pm(0.5,16000), pm(1.7,12000), pm(0.25,12500))
