import json, sys
def rt(anchor=(0.5,0.5), pos=(0,0), size=(100,100), stretch=False):
    if stretch:
        return {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"offsetMin":[0,0],"offsetMax":[0,0]}
    return {"type":"RectTransform","anchorMin":list(anchor),"anchorMax":list(anchor),"anchoredPosition":list(pos),"sizeDelta":list(size)}
def img(sprite=None, color=None, raycast=False, aspect=True):
    d={"type":"Image"}
    if sprite: d["sprite"]={"asset":sprite}
    if color: d["color"]=color
    d["raycastTarget"]=raycast
    if sprite and aspect: d["preserveAspect"]=True
    return d
def text(t="", size=40, color="#ffffff", bold=False, wrap=False, rich=False, align=4):
    d={"type":"Text","text":t,"fontSize":size,"alignment":align,"color":color,"raycastTarget":False}
    if bold: d["bold"]=True
    if wrap: d["wordWrapping"]=True
    if rich: d["richText"]=True
    return d
def loc(key): return {"type":"LocalizeText","fieldKey":key}
def node(name, comps, children=None, active=None):
    d={"name":name,"components":comps}
    if active is not None: d["active"]=active
    if children: d["children"]=children
    return d
def label(name, key=None, t="", size=44, color="#2b1b5e", bold=True, offset=(0,8,0,0)):
    comps=[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"offsetMin":[offset[0],offset[1]],"offsetMax":[offset[2],offset[3]]}, text(t,size,color,bold)]
    if key: comps.append(loc(key))
    return node(name, comps)
def button(name, anchor, pos, size, sprite, lab=None, active=None):
    ch=[lab] if lab else None
    return node(name,[rt(anchor,pos,size), img(sprite, raycast=True, aspect=False), {"type":"Button"}], ch, active)
def root(name, order, view, extra=None):
    comps=[{"type":"RectTransform"},{"type":"Canvas","sortingOrder":order},
           {"type":"CanvasScaler","scaleWithScreenSize":True,"referenceResolution":[1080,1920],"matchWidthOrHeight":0.5,"screenMatchMode":1}, view]
    if extra: comps+=extra
    return comps
def shade(): return node("Shade",[rt(stretch=True), img(color="#120a2cd8", raycast=True)])
def fmt(v, ind=0):
    one=json.dumps(v, ensure_ascii=False)
    if len(one)+ind <= 118 or not isinstance(v,(dict,list)): return one
    pad=' '*(ind+2)
    if isinstance(v,list):
        return "[\n"+",\n".join(pad+fmt(x,ind+2) for x in v)+"\n"+' '*ind+"]"
    return "{\n"+",\n".join(pad+json.dumps(k)+": "+fmt(x,ind+2) for k,x in v.items())+"\n"+' '*ind+"}"
def write(path, obj):
    open(path,'w',encoding='utf-8').write(fmt(obj)+"\n")
